// Shows reminders while the game is closed.
#pragma once

#include <string>

struct Reminder {
    int id = 0;  // scheduling an id again replaces the earlier reminder
    float delay_seconds = 0;
    std::string title;
    std::string message;
    std::string ticker = "Ticker";
    std::string small_icon = "bell";
    std::string small_icon_color = "white";
    std::string large_icon = "app_icon";
    bool sound = true;
    bool vibration = true;
    bool light = true;
};

class Reminder_Service {
public:
    virtual ~Reminder_Service() = default;

    virtual void Schedule(const Reminder& reminder) = 0;
    virtual void Cancel(int id) = 0;
    virtual void Cancel_All() = 0;
};
