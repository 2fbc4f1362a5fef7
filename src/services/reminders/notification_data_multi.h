// The reminder plan of a player's first days, from data/reminders.json. The last day also serves for every later one.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/named_enum.h"

NAMED_ENUM(LanguageType, V_ENGLISH, V_VIETNAM);

struct NotificationTimeMulti {
    int timePush = 0;                        // the hour of the day; on day 0, hours after the first launch
    std::vector<std::string> list_Title;     // variants, one of which is picked
    std::vector<std::string> list_StrInfor;  // the message of each title
};

struct LanguageNotificationMulti {
    LanguageType TypeLanguage{};
    std::vector<NotificationTimeMulti> list_Times;
};

struct NotificationDayMulti {
    int id = 0;                                                   // the first of the day's reminder ids
    std::vector<LanguageNotificationMulti> list_LanguageTimes{};  // by LanguageType
};

struct NotificationDataMulti {
    std::vector<NotificationDayMulti> list_NotificationDays;
    std::string test_title;
    std::string test_message;
};
