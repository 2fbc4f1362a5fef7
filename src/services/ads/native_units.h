// The three native advert formats. Each unit drives one slot of the native library and reloads it after failures; a
// unit without a slot does nothing and is never loaded.
#pragma once

#include <functional>
#include <memory>

#include "services/ads/data_json_monet.h"
#include "services/ads/i_event_ad_manager.h"
#include "services/outside/native_ad_library.h"

namespace Root_AD_Qlt {

class Native_Unit : public engine::Component {
protected:
    // False when the library has no slot to give.
    bool Create_Slot(Native_Format format, TyperAds::TYPE_REV_AD revenue_kind, IEventAdManager& sink,
                     std::string_view nativeKeys);
    void Load();
    bool Is_Loaded() const { return nativeAdUtils && nativeAdUtils->Is_Loaded(); }
    void Retry_Load();
    virtual void On_Notice(Native_Notice notice);

    std::unique_ptr<Native_Ad> nativeAdUtils;
    engine::Ref<IEventAdManager> _eventAdManager;

private:
    static constexpr int maxRetries = 3;
    static constexpr float retryDelay = 10;  // seconds of game time

    void CallSetupNativeKey(std::string_view nativeKeys) { nativeAdUtils->Set_Unit(nativeKeys); }
    void OnAdPaidEvent(TyperAds::TYPE_REV_AD kind, std::string_view notice);

    int retryCount = 0;
};

class NativeBanner : public Native_Unit {
public:
    bool Init(IEventAdManager& eventAdManager, std::string_view nativeKeys);
    void SetAutoReload(bool autoReload);
    void SetTimeReloadBanner(std::chrono::milliseconds timeReloadInMillisecond);

    void LoadNativeBanner() { Load(); }
    bool IsNativeBannerLoaded() const { return Is_Loaded(); }
    // Asks for a load instead when there is nothing to show.
    void ShowNativeBanner();
    void Show();
    void Hide();
    void DestroyNativeBanner();
};

class NativeCollap : public Native_Unit {
public:
    bool Init(IEventAdManager& eventAd, std::string_view nativeKeys);
    void SetControlParram(const BannerCollapseData& layout);
    void setControlTimeShow(bool autoshow, std::chrono::seconds timeReload);

    void LoadNativeCollap() { Load(); }
    bool IsNativeCollapLoaded() const { return Is_Loaded(); }
    // `_onComplete` runs each time the player minimises the banner.
    void ShowNativeCollap(engine::Action _onComplete);
    // Uses the advert up and asks for the next.
    void HideNativeCollap();

private:
    void On_Notice(Native_Notice notice) override;

    engine::Action _onCompleted;
};

class NativeInterstitial : public Native_Unit {
public:
    bool Init(IEventAdManager& _manager, engine::Object& _bg, std::string_view nativeKeys);
    void SetControlParram(const FullScreenData& layout);

    void LoadNativeAd() { Load(); }
    bool IsNativeFullLoaded() const { return Is_Loaded(); }
    // `_onComplete` runs once: with true when the advert is closed, with false when it fails to show.
    void ShowNativeFull(std::function<void(bool)> _onComplete);

private:
    void On_Notice(Native_Notice notice) override;
    void Complete(bool shown);

    engine::Ref<engine::Object> _bg_fakelaoding;
    std::function<void(bool)> _onCompleted;
};

}  // namespace Root_AD_Qlt
