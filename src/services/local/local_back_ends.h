// The back ends that ship. They keep the game whole without a network, and nothing they are given leaves the machine.
#pragma once

#include <memory>

#include "services/outside/back_ends.h"

namespace Local_Back_Ends {

// Events and attribution are appended to events.jsonl beside the log.
std::unique_ptr<Analytics_Service> Make_Analytics();
std::unique_ptr<Attribution_Service> Make_Attribution();

// The rewarded video is a card with a tip, and is always ready. No other advert ever fills.
std::unique_ptr<Mediation_Network> Make_Mediation();
std::unique_ptr<Mobile_Ads_Network> Make_Mobile_Ads();
std::unique_ptr<Native_Ad_Library> Make_Native_Ads();

// Reminders are planned into reminders.json beside the log, and never delivered.
std::unique_ptr<Reminder_Service> Make_Reminders();

// A fetch succeeds while the game is set to be online, with the settings' remote values over the defaults.
std::unique_ptr<Remote_Config_Service> Make_Remote_Config();
// Needs no form.
std::unique_ptr<Consent_Service> Make_Consent();
// Has no prompt to offer.
std::unique_ptr<Review_Service> Make_Review();

}  // namespace Local_Back_Ends
