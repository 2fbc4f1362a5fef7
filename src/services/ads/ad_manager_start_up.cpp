/*
 * Starts the adverts: one surviving AdManager fetches the remote values, settles consent and then
 * initialises the networks. on_create leads to FetchDataAsync; a successful fetch reaches
 * FetchComplete, which reads the values, passes some to the RootManager and calls StarCMP_Admod.
 * That goes straight to Finish_Consent if stored consent suffices, otherwise through the consent
 * service's update and form first. Start_Check_Internet adds a second way in, a repeating check
 * that starts the fetch again while m_Is_Init_Ads is false.
 */
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/root_manager.h"
#include "foundation/save/util_game.h"
#include "services/ads/ad_admod_manager.h"
#include "services/ads/ad_iron_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/cmp_utils.h"
#include "services/loading/ui_loading_start_game.h"
#include "services/outside/back_ends.h"
#include "services/outside/while_alive.h"

namespace Root_AD_Qlt {
namespace {

constexpr engine::CallName kInternetCheck = "Loop_Check_Status_Internet";
constexpr float kInternetCheckSeconds = 3;

}  // namespace

void AdManager::on_create() {
    // A second manager removes itself and returns before initRemoteConfig, so it neither replaces
    // Instance nor starts another fetch.
    if (Instance) {
        object().destroy();
        return;
    }
    Instance = this;
    object().keep_across_scenes();
    initRemoteConfig();
}

void AdManager::on_start() {
    if (btn_X_ads) btn_X_ads->clicked.connect(*this, [this] { _Btn_Close_Loading_Ads_OnClick(); });
}

bool AdManager::Is_Can_Show_Check() {
    return UtilGame::IsConnectionNetwork();
}

bool AdManager::Check_Is_Agree_CMP() {
    return CMPUtils::CanShowAds() || CMPUtils::CanShowPersonalizedAds();
}

void AdManager::FetchDataAsync() {
    Back_Ends::Remote_Config().Fetch(std::chrono::seconds(0),
                                     While_Alive(*this, [this](bool succeeded) { FetchComplete(succeeded); }));
}

void AdManager::FetchComplete(bool succeeded) {
    if (!succeeded) return;
    m_Is_Init_Ads = true;
    // Order matters from here on. The values are read after Activate; Push_To_Root_Manager passes
    // on fields that Read_Game_Values sets; and StarCMP_Admod can reach InitAdManager at once,
    // which hands out the layout that initFirebaseAdmodValue fills.
    Back_Ends::Remote_Config().Activate();
    initFirebaseAdmodValue();
    Read_Game_Values();
    Restart_Cooldown_Routine();
    Push_To_Root_Manager();
    StarCMP_Admod();
    UpdateTimerCanShowWithADButtonClose();
}

void AdManager::Push_To_Root_Manager() const {
    const auto root = RootManager::Instance;
    if (!root) return;
    root->Update_Data_AB_Level_Very_Hard(false);
    root->Update_Data_AB_On_Tut_1101(AB_On_Tut_1101);
    root->Update_Data_Max_Energy(Max_Energy);
    root->Set_Time_Full_Level_Pencent(Time_Full_Level_pencent);
    root->Check_Time(is_AB_Ads, time_day_1, time_day_2);
}

void AdManager::Start_Check_Internet() {
    // Drops a check already pending, so repeated calls leave a single loop. Its first run comes
    // after 3 seconds, not at once.
    cancel_calls(kInternetCheck);
    call_every(kInternetCheck, kInternetCheckSeconds, kInternetCheckSeconds, [this] { Loop_Check_Status_Internet(); });
}

void AdManager::Loop_Check_Status_Internet() {
    if (m_Is_Init_Ads) {
        cancel_calls(kInternetCheck);
        return;
    }
    const bool consent_stored = Check_Is_Agree_CMP();
    // Waits for the next tick only when consent is stored but the device is offline. Otherwise the
    // loop ends itself below, so it restarts the fetch at most once per Start_Check_Internet.
    if (consent_stored && !Is_Can_Show_Check()) return;
    cancel_calls(kInternetCheck);
    initRemoteConfig();
    if (consent_stored) InitAdManager(true);
}

void AdManager::StarCMP_Admod() {
    m_Is_Loading_Start_Game = true;
    if (Check_Is_Agree_CMP()) {
        Finish_Consent(true);
    } else {
        ResetCMP_Admod();
    }
}

void AdManager::ResetCMP_Admod() {
    Consent_Service& consent = Back_Ends::Consent();
    consent.Reset();
    consent.Update(/*under_age_of_consent=*/false,
                   While_Alive(*this, [this](const Consent_Service::Error& error) { OnConsentInfoUpdated(error); }));
}

// A consent service that fails never blocks adverts: both errors count as consent. That is harmless while no advert
// leaves the machine, and wants a second look before a real network is attached.
void AdManager::OnConsentInfoUpdated(const Consent_Service::Error& error) {
    if (error) {
        Finish_Consent(true);
        return;
    }
    // Holds the loading screen while the form may be open; Finish_Consent lets it go on.
    if (const auto loading = UI_Loading_Start_Game::Instance) loading->Set_Is_Stop_Loading(true);
    Back_Ends::Consent().Show_Form_If_Required(While_Alive(*this, [this](const Consent_Service::Error& form_error) {
        Finish_Consent(form_error || (Back_Ends::Consent().Can_Request_Ads() && Check_Is_Agree_CMP()));
    }));
}

void AdManager::Finish_Consent(bool isConset) {
    InitAdManager(isConset);
    if (const auto loading = UI_Loading_Start_Game::Instance) {
        loading->Set_Is_Agree_CMP();
        loading->Set_Is_Stop_Loading(false);
    }
}

void AdManager::InitAdManager(bool isConset) {
    if (_adIronManager) _adIronManager->InitLoadAds(isConset, *this, *_loadingAds);
    if (_adAdmodManager) _adAdmodManager->InitAdmod_Connect(_dataJsonMonet, *_bg_AOA, *this);
}

}  // namespace Root_AD_Qlt
