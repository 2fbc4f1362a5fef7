// The sink that every network adapter and advert unit reports to.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/ads/typer_ads.h"

namespace Root_AD_Qlt {

// A component, so that the reporters can hold it by Ref.
class IEventAdManager : public engine::Component {
public:
    virtual void AdLoaded(TyperAds::TYPE_REV_AD) {}
    virtual void AdLoadFailed(TyperAds::TYPE_REV_AD) {}
    virtual void AdShowed(TyperAds::TYPE_REV_AD kind) = 0;
    virtual void AdShowFailed(TyperAds::TYPE_REV_AD kind) = 0;
    virtual void AdClicked(TyperAds::TYPE_REV_AD) {}
    virtual void AdClose(TyperAds::TYPE_REV_AD kind) = 0;
    virtual void AdOnRewarded(TyperAds::TYPE_REV_AD) {}
    virtual void OnPaidNetwork(TyperAds::AD_NETWORK type, TyperAds::TYPE_REV_AD aType_Rev, double adRevenue,
                               const std::string& adNetWork, const std::string& adUnit, const std::string& adPlacement,
                               const std::string& currencyCode) = 0;
};

}  // namespace Root_AD_Qlt
