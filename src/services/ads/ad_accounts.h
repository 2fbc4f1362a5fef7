// The keys, unit identifiers and tokens under which the advert services know this build: data/ad_accounts.json.
#pragma once

#include <array>
#include <map>
#include <string>

struct Ad_Units {
    std::string app_open;  // an empty identifier leaves the app-open advert or the rectangle out
    std::string rectangle;
    std::array<std::string, 2> banner;
    std::string collapsible;
    std::array<std::string, 2> full_screen;
};

struct Ad_Accounts {
    const Ad_Units& Units() const { return isTestKey ? test_units : units; }

    std::string mediation_key;
    std::map<std::string, std::string> mediation_metadata;

    bool isTestKey = false;
    bool isAllShowLanguage = false;  // serve native formats whatever the system's language
    Ad_Units units;
    Ad_Units test_units;

    std::map<std::string, std::string> attribution_tokens;  // by the name of the kind, as in TyperAds
};
