// The adapter of the mobile-ads network and the native formats. It sets their units up once, says which are loaded,
// shows and hides them, and greets a return to the foreground with the app-open advert.
#pragma once

#include <functional>
#include <optional>

#include "services/ads/data_json_monet.h"
#include "services/ads/i_event_ad_manager.h"
#include "services/outside/mobile_ads_network.h"

namespace Root_AD_Qlt {

class BannerMrec;
class NativeBanner;
class NativeCollap;
class NativeInterstitial;
class OpenAppAD;

class AdAdmodManager : public engine::Component {
public:
    using Full_Screen_Done = std::function<void(bool)>;

    // The adapter with one child for each unit.
    static AdAdmodManager& Build(engine::Object& object);

    void InitAdmod_Connect(const DataJsonMonet& data, engine::Object& _bgAoa, IEventAdManager& adManager);

    // All four are false until the network has started.
    bool Is_Init_Data_Admod() const { return _dataJsonMonet.has_value(); }
    bool IsOnOff_Native() const { return _dataJsonMonet && _dataJsonMonet->monet_open; }
    bool Is_Banner_Native_ONOFF() const { return _dataJsonMonet && _dataJsonMonet->Native_Banner_OnOff; }
    bool Is_AOA_Native_ONOFF() const { return _dataJsonMonet && _dataJsonMonet->Native_AOA_OnOff; }
    // The language rule: native formats are kept from systems set to Vietnamese.
    static bool IsNotVietnam();

    bool IsAdAvailable_AOA() const;
    void loadOpenAppAD_AOA();
    // `actionShow` runs only when there is no app-open unit at all.
    void ShowOpenAppAD_AOA(const engine::Action& actionShow);

    bool IsLoadedBannerMrec() const;
    void ShowBannerMrec();
    void ShowBannerMrecWithPosition();
    void HideBannerMrec();

    bool IsShowBannerNative() const;
    void ShowBannerNative();
    void HideBannerNative();

    bool IsShowNativeCollapse() const;
    void ShowNativeCollapse(engine::Action _onComplete);
    void HideNativeCollapse();

    bool IsNativeFullScreen_One() const { return Is_Ready(mAd_Full01); }
    bool IsNativeFullScreen_Two() const { return Is_Ready(mAd_Full02); }
    bool IsShowNativeFull() const { return IsNativeFullScreen_One() || IsNativeFullScreen_Two(); }
    void LoadNativeFullScreen_One() { Load_Slot(mAd_Full01); }
    void LoadNativeFullScreen_Two() { Load_Slot(mAd_Full02); }
    void ShowNativeFullScreen_One(Full_Screen_Done _onComplete) { Show_Slot(mAd_Full01, std::move(_onComplete)); }
    void ShowNativeFullScreen_Two(Full_Screen_Done _onComplete) { Show_Slot(mAd_Full02, std::move(_onComplete)); }
    // The first slot that is loaded.
    void ShowNativeFull(Full_Screen_Done _onComplete);
    // Both slots back to back, as far as they are loaded; always ends with false.
    void ShowNativeFull_Double(Full_Screen_Done _onComplete);

private:
    void Set_Up_Units(const DataJsonMonet& data, engine::Object& cover);
    bool Set_Up_Natives(const DataJsonMonet& data, engine::Object& cover);
    void OnAppStateChanged(App_State state);

    static bool Is_Ready(engine::Ref<NativeInterstitial> slot);
    static void Load_Slot(engine::Ref<NativeInterstitial> slot);
    // Answers false at once when the slot is not ready.
    static void Show_Slot(engine::Ref<NativeInterstitial> slot, Full_Screen_Done done);
    engine::Ref<NativeBanner> Loaded_Banner() const;

    // A unit that is absent takes its format out.
    engine::Ref<OpenAppAD> _openAppAD;
    engine::Ref<BannerMrec> _bannerMrec;
    engine::Ref<NativeBanner> mAd_Banner01;
    engine::Ref<NativeBanner> mAd_Banner02;
    engine::Ref<NativeCollap> mAd_Collapse01;
    engine::Ref<NativeInterstitial> mAd_Full01;
    engine::Ref<NativeInterstitial> mAd_Full02;

    std::optional<DataJsonMonet> _dataJsonMonet;
    engine::Ref<IEventAdManager> _eventAdManager;
    bool isInitAdmod = false;
};

}  // namespace Root_AD_Qlt
