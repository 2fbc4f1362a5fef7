/*
 * Each unit owns one slot of the native library and turns what the slot reports into reloads, sink
 * calls and completion callbacks. Init() goes through Create_Slot(), which connects the handlers,
 * sets the key and starts the first load. Notices then arrive at On_Notice(); the overrides call
 * the base version first, because it keeps the retry count that all formats share. Payments take
 * their own path through OnAdPaidEvent(). The public calls test the slot pointer, so they can be
 * made even after Init() returned false.
 */
#include "services/ads/native_units.h"

#include <algorithm>
#include <utility>

#include "engine/application.h"
#include "engine/scene/object.h"
#include "foundation/plain_text.h"
#include "services/outside/back_ends.h"

namespace Root_AD_Qlt {

using enum TyperAds::TYPE_REV_AD;

// The handlers are connected before Load(), so a notice raised during the load already has a
// receiver. The revenue kind lives only in the payment handler's capture, which is how one parser
// serves three formats.
bool Native_Unit::Create_Slot(Native_Format format, TyperAds::TYPE_REV_AD revenue_kind, IEventAdManager& sink,
                              std::string_view nativeKeys) {
    _eventAdManager = sink;
    nativeAdUtils = Back_Ends::Native_Ads().Create(format);
    if (!nativeAdUtils) return false;
    nativeAdUtils->on_notice.connect(*this, &Native_Unit::On_Notice);
    nativeAdUtils->on_paid.connect(
        *this, [this, revenue_kind](const std::string& notice) { OnAdPaidEvent(revenue_kind, notice); });
    CallSetupNativeKey(nativeKeys);
    Load();
    return true;
}

void Native_Unit::Load() {
    if (nativeAdUtils) nativeAdUtils->Load();
}

// Failures in a row share three retries. The first three each schedule a load 10 seconds later and
// the fourth returns at once; after that only a direct Load() asks again. A Loaded notice sets the
// count back to zero.
void Native_Unit::Retry_Load() {
    if (retryCount >= maxRetries) return;
    ++retryCount;
    call_later("Load", retryDelay, [this] { Load(); });
}

void Native_Unit::On_Notice(Native_Notice notice) {
    if (notice == Native_Notice::Loaded) retryCount = 0;
    if (notice == Native_Notice::Load_Failed) Retry_Load();
}

// A notice reads amount, bar, currency: "2500|USD" reports 2500 millionths in USD. Without a bar,
// find() gives npos and the first substr() takes the whole text, so even a plain number parses;
// the count of bars is what rejects it. That test must stay ahead of substr(bar + 1), where npos +
// 1 would wrap to 0.
void Native_Unit::OnAdPaidEvent(TyperAds::TYPE_REV_AD kind, std::string_view notice) {
    const std::size_t bar = notice.find('|');
    const std::optional<double> millionths = MyExtensions::To_Number<double>(notice.substr(0, bar));
    if (std::ranges::count(notice, '|') != 1 || !millionths) {
        engine::log::warn("Ignored the malformed revenue notice \"{}\"", notice);
        return;
    }
    _eventAdManager->OnPaidNetwork(TyperAds::AD_NETWORK::ADMOD, kind, *millionths, "", "", "",
                                   std::string(notice.substr(bar + 1)));
}

// Banner

bool NativeBanner::Init(IEventAdManager& eventAdManager, std::string_view nativeKeys) {
    const bool created = Create_Slot(Native_Format::Banner, AD_REV_NATIVE_BANNER, eventAdManager, nativeKeys);
    // The first load has been asked for by now. Visibility is a separate switch, which Show()
    // turns back on.
    Hide();
    return created;
}

void NativeBanner::SetAutoReload(bool autoReload) {
    if (nativeAdUtils) nativeAdUtils->Set_Automatic(autoReload);
}

void NativeBanner::SetTimeReloadBanner(std::chrono::milliseconds timeReloadInMillisecond) {
    if (nativeAdUtils) nativeAdUtils->Set_Reload_Time(timeReloadInMillisecond);
}

// The wish to show is not remembered: when the load asked for here succeeds, nothing in this class
// shows the banner, so the caller has to ask again. The first branch needs no pointer test, since
// the loaded check is false without a slot.
void NativeBanner::ShowNativeBanner() {
    if (IsNativeBannerLoaded()) {
        nativeAdUtils->Show();
    } else {
        LoadNativeBanner();
    }
}

void NativeBanner::Show() {
    if (nativeAdUtils) nativeAdUtils->Set_Visible(true);
}

void NativeBanner::Hide() {
    if (nativeAdUtils) nativeAdUtils->Set_Visible(false);
}

void NativeBanner::DestroyNativeBanner() {
    if (nativeAdUtils) nativeAdUtils->Dismiss();
    LoadNativeBanner();
}

// Collapsible banner

// Its revenue goes out under a kind that has no attribution token, not under AD_REV_NATIVE_COLLAPSE.
bool NativeCollap::Init(IEventAdManager& eventAd, std::string_view nativeKeys) {
    return Create_Slot(Native_Format::Collapsible, AD_REV_COLLAP_ADMOD, eventAd, nativeKeys);
}

void NativeCollap::SetControlParram(const BannerCollapseData& layout) {
    if (!nativeAdUtils) return;
    nativeAdUtils->Set_Layout({layout.content_zone_01, layout.content_zone_02, layout.content_zone_03},
                              layout.native_Position);
}

void NativeCollap::setControlTimeShow(bool autoshow, std::chrono::seconds timeReload) {
    if (!nativeAdUtils) return;
    nativeAdUtils->Set_Automatic(autoshow);
    nativeAdUtils->Set_Reload_Time(timeReload);
}

// The callback stays in place after it has run and is replaced by the next call.
void NativeCollap::ShowNativeCollap(engine::Action _onComplete) {
    _onCompleted = std::move(_onComplete);
    if (nativeAdUtils) nativeAdUtils->Show();
}

void NativeCollap::HideNativeCollap() {
    if (nativeAdUtils) nativeAdUtils->Dismiss();
    LoadNativeCollap();
}

void NativeCollap::On_Notice(Native_Notice notice) {
    Native_Unit::On_Notice(notice);
    if (notice != Native_Notice::Minimized) return;
    // The reload and the callback are posted, so that they do not run inside the slot's own
    // notice.
    engine::app().post(*this, [this] {
        LoadNativeCollap();
        // Runs a copy, because the callback may call ShowNativeCollap() and so replace
        // _onCompleted while it is still running.
        if (const engine::Action complete = _onCompleted) complete();
    });
}

// Full screen

bool NativeInterstitial::Init(IEventAdManager& _manager, engine::Object& _bg, std::string_view nativeKeys) {
    _bg_fakelaoding = _bg;
    return Create_Slot(Native_Format::Full_Screen, AD_REV_NATIVE_INTER, _manager, nativeKeys);
}

void NativeInterstitial::SetControlParram(const FullScreenData& layout) {
    if (!nativeAdUtils) return;
    nativeAdUtils->Set_Layout({layout.content_zone_01, layout.content_zone_02, layout.content_zone_03},
                              layout.native_Position);
    nativeAdUtils->Set_Close_Button_Size(layout.size_Button);
}

void NativeInterstitial::ShowNativeFull(std::function<void(bool)> _onComplete) {
    _onCompleted = std::move(_onComplete);
    if (nativeAdUtils) nativeAdUtils->Show();
}

// A library may report both a failure and a close for one show.
void NativeInterstitial::Complete(bool shown) {
    // The member is emptied before the call. After Show_Failed followed by Closed, the caller gets
    // false once and the second Complete() finds nothing. A callback that starts another show can
    // also store a new callback without losing it here.
    if (const auto complete = std::exchange(_onCompleted, {})) complete(shown);
}

// The two endings differ in order: after a failure the caller's callback runs before the sink
// hears of it, after a close the sink comes first. This class switches the background off and
// never on.
void NativeInterstitial::On_Notice(Native_Notice notice) {
    Native_Unit::On_Notice(notice);
    switch (notice) {
        case Native_Notice::Loaded:
            _eventAdManager->AdLoaded(AD_REV_NATIVE_INTER);
            break;
        case Native_Notice::Load_Failed:
            _eventAdManager->AdLoadFailed(AD_REV_NATIVE_INTER);
            break;
        case Native_Notice::Shown:
            _eventAdManager->AdShowed(AD_REV_NATIVE_INTER);
            break;
        case Native_Notice::Show_Failed:
            Complete(false);
            _bg_fakelaoding->set_active(false);
            // Draws on the same three retries as failed loads.
            Retry_Load();
            _eventAdManager->AdShowFailed(AD_REV_NATIVE_INTER);
            break;
        case Native_Notice::Clicked:
            _eventAdManager->AdClicked(AD_REV_NATIVE_INTER);
            break;
        case Native_Notice::Closed:
            _bg_fakelaoding->set_active(false);
            engine::app().post(*this, [this] { LoadNativeAd(); });
            _eventAdManager->AdClose(AD_REV_NATIVE_INTER);
            Complete(true);
            break;
        case Native_Notice::Minimized:
            break;
    }
}

}  // namespace Root_AD_Qlt
