// The medium rectangle: loaded once, kept hidden, and shown near the foot of the screen on request.
#pragma once

#include <memory>
#include <string>

#include "services/ads/i_event_ad_manager.h"
#include "services/outside/mobile_ads_network.h"

namespace Root_AD_Qlt {

class BannerMrec : public engine::Component {
public:
    void setEventAdManager(IEventAdManager& eventAdManager) { _eventAdManager = eventAdManager; }
    void LoadBannerMrec(std::string adUnitId);
    bool isAviableMrec() const { return isLoadedMrec; }

    void ShowBannerMrec();
    // Higher up than where it was created.
    void ShowMrecWithPosition();
    void HideMrec();

private:
    static float dpToPx(float dp);
    static float ConvertPixelsToDP(float pixels);

    void CreateBannerMrecView();
    void Place(float lift_pixels);

    std::unique_ptr<Rectangle_View> _bannerView;
    int xPosition = 0;  // density-independent pixels
    int yPosition = 0;
    std::string _adUnitId_Mrec;
    bool isLoadedMrec = false;
    engine::Ref<IEventAdManager> _eventAdManager;
};

}  // namespace Root_AD_Qlt
