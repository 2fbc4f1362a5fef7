// Ties advert events and revenue to the campaign that brought the player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Revenue {
    double amount = 0;
    std::string currency;

    bool operator==(const Revenue&) const = default;
};

struct Ad_Revenue_Record {
    std::string source;
    Revenue revenue;
    std::string network;  // these three are empty when the source does not tell
    std::string unit;
    std::string placement;
};

class Attribution_Service {
public:
    virtual ~Attribution_Service() = default;

    virtual void Track_Event(std::string_view token, const std::optional<Revenue>& revenue) = 0;
    virtual void Track_Ad_Revenue(const Ad_Revenue_Record& record) = 0;
};
