/*
 * Chooses between the native banner formats and the mediation banner, and keeps the one not chosen
 * hidden. A request made while a full-screen advert is up is repeated on a timer until the screen
 * is free. The choice rests on the device being online, on the remote switches and on what the
 * native adapter has to offer.
 */
#include "services/ads/ad_admod_manager.h"
#include "services/ads/ad_iron_manager.h"
#include "services/ads/ad_manager.h"

namespace Root_AD_Qlt {
namespace {

constexpr float kBannerRetrySeconds = 1;

}  // namespace

bool AdManager::Are_Native_Banners_On() const {
    return _adAdmodManager && _adAdmodManager->Is_Banner_Native_ONOFF();
}

void AdManager::check_And_Show_Banner(bool isShowCollapse) {
    m_Is_Show_Collapse = isShowCollapse;
    // Dropping the pending retry first keeps a single one alive, however often a banner is asked
    // for.
    m_Tween_Loop_Check_Show_Banner.kill();
    m_Is_Showing_Banner = true;
    if (!Is_Can_Show_Check()) return;
    if (!isShowingAD) {
        Show_Banner_AllNetwork(isShowCollapse);
        return;
    }
    // Passing false hides the banners but keeps the request standing; true would also clear
    // m_Is_Showing_Banner.
    HideBanner_AllNetWork(false);
    m_Tween_Loop_Check_Show_Banner =
        after(kBannerRetrySeconds, [this] { check_And_Show_Banner(m_Is_Show_Collapse); }).real_time();
}

void AdManager::Show_Banner_AllNetwork(bool isShowCollapse) {
    if (Is_Can_Show_Check() && !IsInitDataAdmod()) {
        HideBanner_AllNetWork(true);
    } else if (!Is_Can_Show_Check() || Try_Native_Banner(isShowCollapse)) {
        if (_adIronManager) _adIronManager->HideBanner_Ironsource();
    } else {
        // Reaching this branch means that IsInitDataAdmod held, so _adAdmodManager exists and
        // needs no test, unlike the mediation adapter.
        if (_adIronManager) _adIronManager->ShowBanner_Ironsource();
        _adAdmodManager->HideBannerNative();
        _adAdmodManager->HideNativeCollapse();
    }
}

bool AdManager::Try_Native_Banner(bool isShowCollapse) {
    if (!Are_Natives_On() || !Are_Native_Banners_On()) return false;
    // The collapsible format comes first when asked for, and the plain native banner is its
    // fallback. On false nothing has been changed, and the caller turns to the mediation banner.
    if (isShowCollapse && _adAdmodManager->IsShowNativeCollapse()) {
        _adAdmodManager->ShowNativeCollapse({});
        _adAdmodManager->HideBannerNative();
        return true;
    }
    if (!_adAdmodManager->IsShowBannerNative()) return false;
    _adAdmodManager->ShowBannerNative();
    _adAdmodManager->HideNativeCollapse();
    return true;
}

void AdManager::HideBanner_AllNetWork(bool is_Kill_Loop_Check_Show) {
    if (is_Kill_Loop_Check_Show) {
        m_Is_Showing_Banner = false;
        m_Tween_Loop_Check_Show_Banner.kill();
    }
    if (!_adIronManager || !_adAdmodManager) return;
    _adIronManager->HideBanner_Ironsource();
    if (!Are_Native_Banners_On()) return;
    _adAdmodManager->HideBannerNative();
    _adAdmodManager->HideNativeCollapse();
}

bool AdManager::IsBannerLoaded_AllNetwork() const {
    if (!Is_Can_Show_Check()) return false;
    return (Are_Native_Banners_On() && _adAdmodManager->IsShowBannerNative()) ||
           (_adIronManager && _adIronManager->Is_BannerLoaded_Ironsource());
}

void AdManager::Loop_Check_Banner() {
    if (IsBannerLoaded_AllNetwork()) {
        cancel_calls("Loop_Check_Banner");
    } else {
        Show_Banner_AllNetwork(false);
    }
}

// The rectangle is no native format, yet it follows the native banners' switch.
void AdManager::ShowBanner_Mrec(bool IsPosition) {
    // Are_Native_Banners_On also proves that the adapter exists, which the calls below rely on.
    if (!Is_Can_Show_Check() || !ON_OFF_MREC || !Are_Native_Banners_On()) return;
    if (IsPosition) {
        _adAdmodManager->ShowBannerMrecWithPosition();
    } else {
        _adAdmodManager->ShowBannerMrec();
    }
}

void AdManager::HideBanner_Mrec() {
    if (_adAdmodManager) _adAdmodManager->HideBannerMrec();
}

}  // namespace Root_AD_Qlt
