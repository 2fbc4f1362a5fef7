/*
 * Loads the advert identifiers from the JSON asset when an Ad_Accounts is constructed. Each key is
 * read with `at`, so a missing one throws instead of leaving a default. Get hands out the instance
 * that the application keeps as its state.
 */
#include "services/ads/ad_accounts.h"

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/storage/files.h"

// Field names double as JSON keys, so renaming a field means changing the file too. Each is
// required, in both `units` and `test_units`.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Ad_Units, app_open, rectangle, banner, collapsible, full_screen)

Ad_Accounts::Ad_Accounts() {
    const auto file = nlohmann::json::parse(engine::read_file(engine::app().asset_path("data/ad_accounts.json")));
    const nlohmann::json& mediation = file.at("mediation");
    mediation.at("key").get_to(mediation_key);
    mediation.at("metadata").get_to(mediation_metadata);
    const nlohmann::json& mobile_ads = file.at("mobile_ads");
    mobile_ads.at("isTestKey").get_to(isTestKey);
    mobile_ads.at("isAllShowLanguage").get_to(isAllShowLanguage);
    mobile_ads.at("units").get_to(units);
    mobile_ads.at("test_units").get_to(test_units);
    file.at("attribution_tokens").get_to(attribution_tokens);
}

Ad_Accounts& Ad_Accounts::Get() {
    return engine::app().state<Ad_Accounts>();
}
