// The persistent heart of the advert layer. It fetches the remote values, asks for consent, starts the two networks,
// picks which of them shows each advert, and knows whether one is on screen. Screens go through Ads_Controller.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "services/ads/data_json_monet.h"
#include "services/ads/i_event_ad_manager.h"
#include "services/outside/consent_service.h"
#include "services/outside/remote_config_service.h"

namespace engine {
class Button;
}

namespace Root_AD_Qlt {

class AdAdmodManager;
class AdIronManager;

class AdManager : public IEventAdManager {
public:
    using Action = std::function<void()>;

    // The manager with both adapters, the wait overlay and the cover.
    static AdManager& Build(engine::Object& object);
    static inline engine::Ref<AdManager> Instance;

    // Remote values and consent: ad_manager_start_up.cpp, ad_manager_remote_values.cpp
    static std::vector<int> ConvertStringToInt(std::string_view text);  // throws std::invalid_argument
    // After a failed fetch: tries again once that looks worthwhile.
    void Start_Check_Internet();
    void Set_Is_Loading_Start_Game(bool value) { m_Is_Loading_Start_Game = value; }
    static bool Check_Is_Agree_CMP();
    static bool Is_Can_Show_Check();  // the device is online
    bool Is_AB_Ads() const { return is_AB_Ads; }
    const std::vector<int>& Get_SettingShowRate() const { return SettingShowRate; }

    // Full-screen adverts: ad_manager_full_screen.cpp
    bool Is_Ready_VideoReward() const;
    void ShowVideoReward(std::function<void(bool)> _rewardVideoCompleted);
    void _Btn_Close_Loading_Ads_OnClick();
    void showIntertital(bool isInGame, bool isWin, Action _onStatusIntertital);
    void showAdIntertitcalButtonClose(Action _onStatusIntertital);
    bool IsInitDataAdmod() const;
    bool IsAOA_Ready_AllNetWork() const;
    void ShowAOA_AllNetwork(Action _onComplete);
    bool Is_Check_CanShowAD_Resume() const;
    bool Get_Is_Showing_Inter() const { return isShowingAD; }
    void Set_Is_ShowingAD(bool value);

    // Banners and the medium rectangle: ad_manager_banners.cpp
    void check_And_Show_Banner(bool isShowCollapse);
    void HideBanner_AllNetWork(bool is_Kill_Loop_Check_Show);
    bool IsBannerLoaded_AllNetwork() const;
    void Loop_Check_Banner();
    void ShowBanner_Mrec(bool IsPosition);
    void HideBanner_Mrec();

    // What the networks report: ad_manager_reports.cpp
    void AdShowed(TyperAds::TYPE_REV_AD kind) override;
    void AdShowFailed(TyperAds::TYPE_REV_AD kind) override;
    void AdClose(TyperAds::TYPE_REV_AD kind) override;
    void OnPaidNetwork(TyperAds::AD_NETWORK type, TyperAds::TYPE_REV_AD aType_Rev, double adRevenue,
                       const std::string& adNetWork, const std::string& adUnit, const std::string& adPlacement,
                       const std::string& currencyCode) override;
    static void LogAdjustEvent(TyperAds::AD_TYPER_QLT kind);
    static void LogRevenueAdjustEvent(TyperAds::TYPE_REV_AD kind, double revenue, const std::string& currency);

    // Seconds of grace: until interstitials open on login day 0, and until banners open on login day 1.
    int time_day_1 = 1800;
    int time_day_2 = 900;
    // The start-up loading has passed its start advert, so a return to the foreground may show one.
    bool Is_CheckAOA_Show = false;

private:
    void on_create() override;
    void on_start() override;

    void initRemoteConfig();
    void initFirebaseDefualt(Remote_Values& defaults);
    void FetchDataAsync();
    void FetchComplete(bool succeeded);
    void initFirebaseAdmodValue();
    void Read_Game_Values();
    void Push_To_Root_Manager() const;
    void Loop_Check_Status_Internet();

    void StarCMP_Admod();
    void ResetCMP_Admod();
    void OnConsentInfoUpdated(const Consent_Service::Error& error);
    void Finish_Consent(bool isConset);
    void InitAdManager(bool isConset);

    bool Are_Natives_On() const;
    bool Are_Native_Banners_On() const;
    bool Are_Native_Start_Adverts_On() const;
    bool Is_Interstitial_Ready() const;
    bool Is_Native_Full_Loaded() const;

    // Each Try_ answers false, and leaves `done` alone, when it has nothing to show.
    enum class Cover { Off, On };
    void ShowInterstitial_AllNetWork(Action onStatusInterstitial);
    bool Try_Interstitial(const Action& done);
    bool Try_Interstitial_Then_Native(const Action& done);
    bool Try_Both_Natives(Cover cover, const Action& done);
    bool Try_App_Open(const Action& done);
    bool Try_Start_Advert(const Action& done);
    void Begin_Full_Screen(Cover cover);
    void OnCloseInter(const Action& closeAction);

    void UpdateTimerCanShowADIntertitial();
    void Restart_Cooldown_Routine();
    engine::Routine Count_Down_Cooldown();
    void UpdateTimerCanShowWithADButtonClose();

    void Show_Banner_AllNetwork(bool isShowCollapse);
    bool Try_Native_Banner(bool isShowCollapse);

    engine::Ref<AdIronManager> _adIronManager;  // either adapter may be absent
    engine::Ref<AdAdmodManager> _adAdmodManager;
    engine::Ref<engine::Object> _loadingAds;  // shown while a video is awaited
    engine::Ref<engine::Button> btn_X_ads;
    engine::Ref<engine::Object> _bg_AOA;  // covers the game behind start adverts and native full screens

    // Remote values, as they stand until a fetch succeeds.
    bool Ad_Resume_ONOFF = true;
    int Ad_Timer_Inter = 15;     // seconds between interstitials
    int AB_AOA_TEST_NATIVE = 1;  // which order the start advert tries its formats in
    int mTime_AD_ShowButton_Close = 120;
    int Time_Full_Level_pencent = 10;
    int Max_Energy = 10;
    int Show_Intertital_Close_FormLevel = 4;
    int ADS_CONFIG_AOA = 0;
    bool AB_On_Tut_1101 = true;
    bool ON_OFF_MREC = true;
    bool is_AB_Ads = false;  // lifts the grace of the first days
    std::string Level_show_rate = "5,15,51,81,151,301";
    std::vector<int> SettingShowRate;
    DataJsonMonet _dataJsonMonet;

    bool m_Is_Init_Ads = false;  // a fetch has succeeded
    bool m_Is_Loading_Start_Game = false;

    bool isShowingAD = false;
    bool isCanShowAD = true;  // the interstitial cooldown is over
    bool IsCanShow_ADClose = false;
    bool m_Is_Showing_Banner = false;
    bool m_Is_Show_Collapse = false;
    engine::RoutineHandle coroutineADTime;
    engine::Tween m_Tween_Check_ADButtonClose;
    engine::Tween m_Tween_Loop_Check_Show_Banner;
};

}  // namespace Root_AD_Qlt
