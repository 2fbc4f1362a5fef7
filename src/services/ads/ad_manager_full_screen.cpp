/*
 * Decides which full-screen advert to show, in an order set by remote values, and tells the caller
 * when to go on. The Try_ methods check that something is loaded, mark the screen as taken through
 * Begin_Full_Screen and start the advert. Apart from the app-open advert, they finish in
 * OnCloseInter, which runs the caller's action and frees the screen. Two separate timers limit how
 * often interstitials come: the general cooldown and the one for close buttons.
 */
#include "engine/scene/object.h"
#include "foundation/save/data_saved.h"
#include "services/ads/ad_admod_manager.h"
#include "services/ads/ad_iron_manager.h"
#include "services/ads/ad_manager.h"

namespace Root_AD_Qlt {
namespace {

// The remote values that order the formats; only the start advert knows the third.
constexpr int kInterstitialFirst = 1;
constexpr int kNativesFirst = 2;
constexpr int kAppOpenFirst = 3;

void Run(const AdManager::Action& action) {
    if (action) action();
}

}  // namespace

bool AdManager::IsInitDataAdmod() const {
    return _adAdmodManager && _adAdmodManager->Is_Init_Data_Admod();
}
bool AdManager::Are_Natives_On() const {
    return _adAdmodManager && _adAdmodManager->IsOnOff_Native();
}
bool AdManager::Are_Native_Start_Adverts_On() const {
    return Are_Natives_On() && _adAdmodManager->Is_AOA_Native_ONOFF();
}
bool AdManager::Is_Interstitial_Ready() const {
    return _adIronManager && _adIronManager->IsInterstitialReady();
}
bool AdManager::Is_Native_Full_Loaded() const {
    return _adAdmodManager && _adAdmodManager->IsShowNativeFull();
}
bool AdManager::Is_Ready_VideoReward() const {
    return _adIronManager && _adIronManager->IsRewardedVideoAvailable();
}

void AdManager::Set_Is_ShowingAD(bool value) {
    isShowingAD = value;
    // This also ends a pending banner retry, and setting false later does not bring the banner
    // back. It has to be asked for again.
    if (value) HideBanner_AllNetWork(true);
}

// A request that ends without a video leaves isShowingAD set, which only holds other adverts back.
void AdManager::ShowVideoReward(std::function<void(bool)> _rewardVideoCompleted) {
    // Before initialisation the adapter has no overlay to show, so the request is answered false
    // here.
    if (!_adIronManager || !_adIronManager->Is_Initialised()) {
        if (_rewardVideoCompleted) _rewardVideoCompleted(false);
        return;
    }
    Begin_Full_Screen(Cover::Off);
    _adIronManager->ShowVideoReward_IronSource(std::move(_rewardVideoCompleted));
}

void AdManager::_Btn_Close_Loading_Ads_OnClick() {
    if (_loadingAds->active_self() && _adIronManager) _adIronManager->StopLoadingAds();
}

void AdManager::showIntertital(bool isInGame, bool /*isWin*/, Action _onStatusIntertital) {
    // An in-game request skips both the cooldown and the test for a running advert, and needs only
    // a connection.
    if (Is_Can_Show_Check() && (isInGame || (isCanShowAD && !isShowingAD))) {
        ShowInterstitial_AllNetWork(std::move(_onStatusIntertital));
    } else {
        Run(_onStatusIntertital);
    }
}

// This road has a block timer of its own and ignores the cooldown.
void AdManager::showAdIntertitcalButtonClose(Action _onStatusIntertital) {
    // With the default of 4, unlocked index 3 is refused and 4 passes. A setting of 0 or less
    // closes this road altogether.
    const bool level_reached = Show_Intertital_Close_FormLevel > 0 &&
                               DataSaved::Get_Max_Level_Unlocked_Index() >= Show_Intertital_Close_FormLevel;
    if (level_reached && IsCanShow_ADClose && Is_Can_Show_Check()) {
        ShowInterstitial_AllNetWork(std::move(_onStatusIntertital));
        UpdateTimerCanShowWithADButtonClose();
    } else {
        Run(_onStatusIntertital);
    }
}

void AdManager::ShowInterstitial_AllNetWork(Action onStatusInterstitial) {
    const Action& done = onStatusInterstitial;
    // With natives off, the order becomes 0, which matches neither case and leaves the plain
    // interstitial.
    const int order = Are_Natives_On() ? _dataJsonMonet.native_ad_config : 0;
    if (order == kInterstitialFirst && (Try_Interstitial_Then_Native(done) || Try_Both_Natives(Cover::Off, done)))
        return;
    if (order == kNativesFirst && Try_Both_Natives(Cover::On, done)) return;
    // When nothing can be shown, OnCloseInter still runs the caller's action and clears the state,
    // so the game goes on.
    if (!Try_Interstitial(done)) OnCloseInter(done);
}

bool AdManager::IsAOA_Ready_AllNetWork() const {
    if (!_adIronManager || !IsInitDataAdmod() || !Is_Can_Show_Check()) return false;
    if (Are_Native_Start_Adverts_On() && (Is_Interstitial_Ready() || Is_Native_Full_Loaded())) return true;
    return _adAdmodManager->IsAdAvailable_AOA();
}

void AdManager::ShowAOA_AllNetwork(Action _onComplete) {
    if (Is_Can_Show_Check() && Try_Start_Advert(_onComplete)) return;
    // Here the flag falls before the action runs, so a banner asked for in the action can appear
    // at once.
    isShowingAD = false;
    Run(_onComplete);
}

bool AdManager::Try_Start_Advert(const Action& done) {
    if (!Are_Native_Start_Adverts_On()) return Try_App_Open(done);
    switch (AB_AOA_TEST_NATIVE) {
        case kInterstitialFirst:
            return Try_Interstitial_Then_Native(done) || Try_Both_Natives(Cover::On, done) || Try_App_Open(done);
        case kNativesFirst:
            return Try_Both_Natives(Cover::On, done) || Try_Interstitial_Then_Native(done) || Try_App_Open(done);
        case kAppOpenFirst:
            return Try_App_Open(done) || Try_Interstitial(done);
        // An unknown value shows nothing, and ShowAOA_AllNetwork then runs the action itself.
        default:
            return false;
    }
}

bool AdManager::Is_Check_CanShowAD_Resume() const {
    return Is_Can_Show_Check() && isCanShowAD && !isShowingAD && Ad_Resume_ONOFF && Is_CheckAOA_Show;
}

bool AdManager::Try_Interstitial(const Action& done) {
    if (!Is_Interstitial_Ready()) return false;
    Begin_Full_Screen(Cover::Off);
    _adIronManager->ShowInterstitial_IronSource([this, done] { OnCloseInter(done); });
    return true;
}

bool AdManager::Try_Interstitial_Then_Native(const Action& done) {
    if (!Is_Interstitial_Ready()) return false;
    Begin_Full_Screen(Cover::On);
    _adIronManager->ShowInterstitial_IronSource([this, done] {
        // On a close, the adapter calls AdClose before this action, so the flag is set afresh for
        // the second advert. The native is checked only now, so one that loaded during the
        // interstitial still counts. The cover stays up between the two.
        Set_Is_ShowingAD(true);
        if (Is_Native_Full_Loaded()) {
            _adAdmodManager->ShowNativeFull([this, done](bool) { OnCloseInter(done); });
        } else {
            OnCloseInter(done);
        }
    });
    return true;
}

bool AdManager::Try_Both_Natives(Cover cover, const Action& done) {
    if (!Is_Native_Full_Loaded()) return false;
    Begin_Full_Screen(cover);
    _adAdmodManager->ShowNativeFull_Double([this, done](bool) { OnCloseInter(done); });
    return true;
}

// Nobody waits for an app-open advert: `done` runs while it is still on screen.
bool AdManager::Try_App_Open(const Action& done) {
    if (!_adAdmodManager || !_adAdmodManager->IsAdAvailable_AOA()) return false;
    Begin_Full_Screen(Cover::Off);
    // The action can stay empty: it is meant for a missing unit, which the test above has ruled
    // out.
    _adAdmodManager->ShowOpenAppAD_AOA({});
    Run(done);
    return true;
}

void AdManager::Begin_Full_Screen(Cover cover) {
    // Cover::Off leaves the cover as it is; taking it down is the work of OnCloseInter.
    if (cover == Cover::On) _bg_AOA->set_active(true);
    Set_Is_ShowingAD(true);
}

void AdManager::OnCloseInter(const Action& closeAction) {
    // The action runs while the cover is up and isShowingAD is set. A banner it asks for therefore
    // comes through the one-second retry.
    Run(closeAction);
    _bg_AOA->set_active(false);
    isShowingAD = false;
}

void AdManager::UpdateTimerCanShowADIntertitial() {
    isCanShowAD = false;
    Restart_Cooldown_Routine();
}

void AdManager::Restart_Cooldown_Routine() {
    // An older countdown left running could end the new cooldown early.
    coroutineADTime.stop();
    coroutineADTime = start_routine(Count_Down_Cooldown());
}

// A cooldown of N ends after N - 1 seconds, and one of 0 or less never does.
engine::Routine AdManager::Count_Down_Cooldown() {
    for (int remaining = Ad_Timer_Inter; remaining > 0;) {
        // With 15, the first pass counts down to 14 without having waited, and the fifteenth
        // reaches 0 after fourteen waits. With 1, the cooldown ends at once.
        if (--remaining == 0) isCanShowAD = true;
        co_await engine::wait::seconds(1);
    }
}

void AdManager::UpdateTimerCanShowWithADButtonClose() {
    IsCanShow_ADClose = false;
    // Each call starts the full time again, 120 seconds by default, and drops the earlier timer so
    // that it cannot reopen this road too soon.
    m_Tween_Check_ADButtonClose.kill();
    m_Tween_Check_ADButtonClose =
        after(static_cast<float>(mTime_AD_ShowButton_Close), [this] { IsCanShow_ADClose = true; }).real_time();
}

}  // namespace Root_AD_Qlt
