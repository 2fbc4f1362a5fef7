// Counts what players do. Events are fire-and-forget.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/data/named_enum.h"

NAMED_ENUM(Dependency_Status, Available, Missing, Outdated, Unavailable_Other);

struct Event_Parameter {
    std::string name;
    std::variant<std::string, double> value;

    bool operator==(const Event_Parameter&) const = default;
};

class Analytics_Service {
public:
    virtual ~Analytics_Service() = default;

    virtual void Check_Dependencies(std::function<void(Dependency_Status)> done) = 0;
    virtual void Enable_Collection() = 0;
    // The kind of account that players of this back end sign up with.
    virtual std::string Sign_Up_Method() const = 0;
    virtual void Set_User_Property(std::string_view name, std::string_view value) = 0;
    virtual void Log_Event(std::string_view name, const std::vector<Event_Parameter>& parameters) = 0;
    virtual void Shut_Down() = 0;
};
