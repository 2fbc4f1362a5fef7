#include "services/outside/back_ends.h"

#include "engine/application.h"
#include "services/local/local_back_ends.h"
#include "services/outside/analytics_service.h"
#include "services/outside/attribution_service.h"
#include "services/outside/consent_service.h"
#include "services/outside/mediation_network.h"
#include "services/outside/mobile_ads_network.h"
#include "services/outside/native_ad_library.h"
#include "services/outside/reminder_service.h"
#include "services/outside/remote_config_service.h"
#include "services/outside/review_service.h"

namespace {

template <class Service>
Service& Installed_Or(std::unique_ptr<Service> Back_Ends::*slot, std::unique_ptr<Service> (*make_local)()) {
    std::unique_ptr<Service>& service = Back_Ends::Installed().*slot;
    if (!service) service = make_local();
    return *service;
}

}  // namespace

Back_Ends::Back_Ends() = default;
Back_Ends::~Back_Ends() = default;

Back_Ends& Back_Ends::Installed() {
    return engine::app().state<Back_Ends>();
}

Analytics_Service& Back_Ends::Analytics() {
    return Installed_Or(&Back_Ends::analytics, Local_Back_Ends::Make_Analytics);
}

Attribution_Service& Back_Ends::Attribution() {
    return Installed_Or(&Back_Ends::attribution, Local_Back_Ends::Make_Attribution);
}

Consent_Service& Back_Ends::Consent() {
    return Installed_Or(&Back_Ends::consent, Local_Back_Ends::Make_Consent);
}

Mediation_Network& Back_Ends::Mediation() {
    return Installed_Or(&Back_Ends::mediation, Local_Back_Ends::Make_Mediation);
}

Mobile_Ads_Network& Back_Ends::Mobile_Ads() {
    return Installed_Or(&Back_Ends::mobile_ads, Local_Back_Ends::Make_Mobile_Ads);
}

Native_Ad_Library& Back_Ends::Native_Ads() {
    return Installed_Or(&Back_Ends::native_ads, Local_Back_Ends::Make_Native_Ads);
}

Reminder_Service& Back_Ends::Reminders() {
    return Installed_Or(&Back_Ends::reminders, Local_Back_Ends::Make_Reminders);
}

Remote_Config_Service& Back_Ends::Remote_Config() {
    return Installed_Or(&Back_Ends::remote_config, Local_Back_Ends::Make_Remote_Config);
}

Review_Service& Back_Ends::Review() {
    return Installed_Or(&Back_Ends::review, Local_Back_Ends::Make_Review);
}
