// The app-open advert. It always tries to hold one loaded, ready for the start or for a return to the foreground.
#pragma once

#include <memory>
#include <string>

#include "services/ads/i_event_ad_manager.h"
#include "services/outside/mobile_ads_network.h"

namespace Root_AD_Qlt {

class OpenAppAD : public engine::Component {
public:
    void InitOpenApp(std::string key_openads, engine::Object& _bgAoa, IEventAdManager& _event);
    void LoadAppOpen();
    bool IsAdAvailable() const { return _appOpenAd != nullptr; }
    void ShowAppOpenAds_Admod();

private:
    void On_Loaded(std::unique_ptr<App_Open_Ad> advert, const std::optional<std::string>& error);
    void On_Event(App_Open_Event event);

    std::unique_ptr<App_Open_Ad> _appOpenAd;
    std::unique_ptr<App_Open_Ad> m_Spent_Ad;  // is given up inside its own event, so it must outlive that
    int CountADLoadAOA = 0;                   // reloads after an empty answer, over the whole run
    std::string _adUnitId;
    engine::Ref<engine::Object> _bgAOA;
    engine::Ref<IEventAdManager> _eventAdManager;
};

}  // namespace Root_AD_Qlt
