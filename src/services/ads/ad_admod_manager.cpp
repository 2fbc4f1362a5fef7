/*
 * Puts the app-open advert, the rectangle and the native formats behind one adapter. Build makes a
 * child object for each unit; InitAdmod_Connect then starts the advert library, whose callback
 * hands the units their identifiers and settings. After that, calls are forwarded to a unit only
 * if it exists, and the native formats are loaded and shown only where IsNotVietnam allows them.
 * The native calls that take a completion run it at once when there is nothing to show, so the
 * caller's flow goes on.
 */
#include "services/ads/ad_admod_manager.h"

#include "engine/scene/object.h"
#include "services/ads/ad_manager.h"
#include "services/ads/banner_mrec.h"
#include "services/ads/native_units.h"
#include "services/ads/open_app_ad.h"
#include "services/outside/back_ends.h"
#include "services/outside/while_alive.h"
#include "services/service_content.h"

namespace Root_AD_Qlt {

using engine::Ref;

AdAdmodManager& AdAdmodManager::Build(engine::Object& object) {
    object.set_name("AdAdmodManager");
    auto& adapter = object.add<AdAdmodManager>();
    adapter._openAppAD = object.add_child("OpenAppAD").add<OpenAppAD>();
    adapter._bannerMrec = object.add_child("BannerMrec").add<BannerMrec>();
    adapter.mAd_Banner01 = object.add_child("Banner01").add<NativeBanner>();
    adapter.mAd_Banner02 = object.add_child("Banner02").add<NativeBanner>();
    adapter.mAd_Collapse01 = object.add_child("Collapse01").add<NativeCollap>();
    adapter.mAd_Full01 = object.add_child("Full01").add<NativeInterstitial>();
    adapter.mAd_Full02 = object.add_child("Full02").add<NativeInterstitial>();
    return adapter;
}

void AdAdmodManager::InitAdmod_Connect(const DataJsonMonet& data, engine::Object& _bgAoa, IEventAdManager& adManager) {
    // Stored before the initialisation starts, because the set-up in the callback dereferences it.
    _eventAdManager = adManager;
    // The callback may run after this call has returned, so it holds its own copy of `data` and a
    // Ref to the cover.
    Back_Ends::Mobile_Ads().Initialize(While_Alive(*this, [this, data, cover = Ref<engine::Object>(_bgAoa)] {
        // Once a set-up has succeeded, a further initialisation changes nothing.
        if (!isInitAdmod) Set_Up_Units(data, *cover);
    }));
}

// Only a native library that fails leaves the set-up open, for the next initialisation to try again.
void AdAdmodManager::Set_Up_Units(const DataJsonMonet& data, engine::Object& cover) {
    // No data yet means that this is the first attempt. Testing it before the assignment below
    // keeps a retry from connecting the handler twice.
    if (!_dataJsonMonet) Back_Ends::Mobile_Ads().on_app_state.connect(*this, &AdAdmodManager::OnAppStateChanged);
    _dataJsonMonet = data;
    const Ad_Units& units = service_content().ad_Accounts.Units();
    if (_openAppAD && !units.app_open.empty()) _openAppAD->InitOpenApp(units.app_open, cover, *_eventAdManager);
    if (_bannerMrec && !units.rectangle.empty()) {
        _bannerMrec->setEventAdManager(*_eventAdManager);
        _bannerMrec->LoadBannerMrec(units.rectangle);
    }
    // Natives that are not wanted count as done: for a system in "vi" without isAllShowLanguage,
    // or with monet_open off, Set_Up_Natives is not called and the flag becomes true.
    isInitAdmod = !IsNotVietnam() || !data.monet_open || Set_Up_Natives(data, cover);
}

bool AdAdmodManager::Set_Up_Natives(const DataJsonMonet& data, engine::Object& cover) {
    IEventAdManager& sink = *_eventAdManager;
    // In these three helpers a unit that is gone counts as success, and only a failed Init gives
    // false. The settings are applied after Init has succeeded.
    const auto banner = [&](Ref<NativeBanner> unit, const std::string& key, const BannerData& layout) {
        if (!unit) return true;
        if (!unit->Init(sink, key)) return false;
        unit->SetAutoReload(layout.auto_show);
        unit->SetTimeReloadBanner(std::chrono::seconds(layout.time_reload));
        return true;
    };
    const auto collapsible = [&](Ref<NativeCollap> unit, const std::string& key, const BannerCollapseData& layout) {
        if (!unit) return true;
        if (!unit->Init(sink, key)) return false;
        unit->SetControlParram(layout);
        unit->setControlTimeShow(layout.auto_show, std::chrono::seconds(layout.time_reload));
        return true;
    };
    const auto full_screen = [&](Ref<NativeInterstitial> unit, const std::string& key, const FullScreenData& layout) {
        if (!unit) return true;
        if (!unit->Init(sink, cover, key)) return false;
        unit->SetControlParram(layout);
        return true;
    };
    const Ad_Units& units = service_content().ad_Accounts.Units();
    // Stops at the first failure. If the second banner fails, the collapsible and the full screens
    // are not initialised in this attempt, and the next one starts again from the first banner.
    return banner(mAd_Banner01, units.banner[0], data.mData_Banner01) &&
           banner(mAd_Banner02, units.banner[1], data.mData_Banner02) &&
           collapsible(mAd_Collapse01, units.collapsible, data.mData_Collapse01) &&
           full_screen(mAd_Full01, units.full_screen[0], data.mData_Full01) &&
           full_screen(mAd_Full02, units.full_screen[1], data.mData_Full02);
}

// Goes by the system's language, not by the place: a device set to "en" passes anywhere, one set
// to "vi" only with isAllShowLanguage.
bool AdAdmodManager::IsNotVietnam() {
    return service_content().ad_Accounts.isAllShowLanguage || Back_Ends::Mobile_Ads().System_Language() != "vi";
}

// App-open advert

void AdAdmodManager::OnAppStateChanged(App_State state) {
    // IsAdAvailable_AOA also tells that the unit exists, which the call below relies on.
    if (state == App_State::Foreground && AdManager::Instance->Is_Check_CanShowAD_Resume() && IsAdAvailable_AOA()) {
        _openAppAD->ShowAppOpenAds_Admod();
    }
}

bool AdAdmodManager::IsAdAvailable_AOA() const {
    return _openAppAD && _openAppAD->IsAdAvailable();
}

void AdAdmodManager::loadOpenAppAD_AOA() {
    if (_openAppAD) _openAppAD->LoadAppOpen();
}

void AdAdmodManager::ShowOpenAppAD_AOA(const engine::Action& actionShow) {
    if (_openAppAD) {
        _openAppAD->ShowAppOpenAds_Admod();
    } else if (actionShow) {
        actionShow();
    }
}

// Medium rectangle

bool AdAdmodManager::IsLoadedBannerMrec() const {
    return _bannerMrec && _bannerMrec->isAviableMrec();
}

void AdAdmodManager::ShowBannerMrec() {
    if (_bannerMrec) _bannerMrec->ShowBannerMrec();
}

void AdAdmodManager::ShowBannerMrecWithPosition() {
    if (_bannerMrec) _bannerMrec->ShowMrecWithPosition();
}

void AdAdmodManager::HideBannerMrec() {
    if (_bannerMrec) _bannerMrec->HideMrec();
}

// Native banners

Ref<NativeBanner> AdAdmodManager::Loaded_Banner() const {
    if (!IsNotVietnam()) return {};
    // The order is the preference: the second banner is picked only while the first is missing or
    // not loaded.
    for (const Ref<NativeBanner>& banner : {mAd_Banner01, mAd_Banner02}) {
        if (banner && banner->IsNativeBannerLoaded()) return banner;
    }
    return {};
}

// Tells whether a banner is loaded and could be shown, not whether one is on the screen.
bool AdAdmodManager::IsShowBannerNative() const {
    return bool(Loaded_Banner());
}

void AdAdmodManager::ShowBannerNative() {
    if (const auto banner = Loaded_Banner()) banner->ShowNativeBanner();
}

void AdAdmodManager::HideBannerNative() {
    // Hides both, since which of them is loaded may have changed after one was shown.
    if (mAd_Banner01) mAd_Banner01->Hide();
    if (mAd_Banner02) mAd_Banner02->Hide();
}

bool AdAdmodManager::IsShowNativeCollapse() const {
    return IsNotVietnam() && mAd_Collapse01 && mAd_Collapse01->IsNativeCollapLoaded();
}

void AdAdmodManager::ShowNativeCollapse(engine::Action _onComplete) {
    if (IsShowNativeCollapse()) {
        mAd_Collapse01->ShowNativeCollap(std::move(_onComplete));
    } else if (_onComplete) {
        _onComplete();
    }
}

void AdAdmodManager::HideNativeCollapse() {
    if (IsNotVietnam() && mAd_Collapse01) mAd_Collapse01->HideNativeCollap();
}

// Native full screens

bool AdAdmodManager::Is_Ready(Ref<NativeInterstitial> slot) {
    return IsNotVietnam() && slot && slot->IsNativeFullLoaded();
}

void AdAdmodManager::Load_Slot(Ref<NativeInterstitial> slot) {
    if (IsNotVietnam() && slot) slot->LoadNativeAd();
}

// `done` is called without a test for an empty one, unlike the completion of ShowNativeCollapse,
// so callers must pass something callable.
void AdAdmodManager::Show_Slot(Ref<NativeInterstitial> slot, Full_Screen_Done done) {
    if (Is_Ready(slot)) {
        slot->ShowNativeFull(std::move(done));
    } else {
        done(false);
    }
}

void AdAdmodManager::ShowNativeFull(Full_Screen_Done _onComplete) {
    Show_Slot(IsNativeFullScreen_One() ? mAd_Full01 : mAd_Full02, std::move(_onComplete));
}

void AdAdmodManager::ShowNativeFull_Double(Full_Screen_Done _onComplete) {
    // Takes the slot that ShowNativeFull, called right after, will not pick. Choosing it here
    // rather than in the callback keeps the pair distinct even if the answer changes while the
    // first is showing.
    const Ref<NativeInterstitial> second = IsNativeFullScreen_One() ? mAd_Full02 : mAd_Full01;
    // The first result is ignored, so the second slot is tried even if the first had nothing to
    // show. With neither ready, both steps fall through at once and the caller gets a single
    // false; it gets false after two adverts as well.
    ShowNativeFull([second, done = std::move(_onComplete)](bool) { Show_Slot(second, [done](bool) { done(false); }); });
}

}  // namespace Root_AD_Qlt
