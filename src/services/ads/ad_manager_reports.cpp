/*
 * Turns network callbacks into revenue reports and tracks whether an advert is showing.
 * OnPaidNetwork picks the report by network: its first two branches send an impression to
 * analytics, the ad revenue to attribution, and then two attribution events through
 * LogRevenueAdjustEvent, one for the kind of advert and one for impressions as a whole. AdShowed,
 * AdShowFailed and AdClose follow the advert on screen and ignore the kinds that Is_Check_Action
 * turns down.
 */
#include "services/ads/ad_manager.h"
#include "services/outside/analytics_service.h"
#include "services/outside/attribution_service.h"
#include "services/outside/back_ends.h"
#include "services/outside/mediation_network.h"
#include "services/outside/mobile_ads_network.h"

namespace Root_AD_Qlt {
namespace {

using Kind = TyperAds::TYPE_REV_AD;

constexpr std::string_view kImpressionEvent = "ad_impression";
constexpr const char* kDollars = "USD";
constexpr double kMillionths = 1'000'000;

void Report_Mobile_Ads_Revenue(Kind kind, const Revenue& revenue) {
    const Network_Identity network = Back_Ends::Mobile_Ads().Identity();
    Back_Ends::Analytics().Log_Event(kImpressionEvent, {{"ad_platform", network.platform},
                                                        {"ad_source", network.platform},
                                                        {"value", revenue.amount},
                                                        {"currency", revenue.currency}});
    Back_Ends::Attribution().Track_Ad_Revenue({network.attribution_source, revenue, "", "", ""});
    AdManager::LogRevenueAdjustEvent(kind, revenue.amount, kDollars);
    AdManager::LogRevenueAdjustEvent(Kind::AD_REV_IMPRESSION, revenue.amount, revenue.currency);
}

// The caller's kind does not reach this far: the first event's kind is looked up from the ad unit
// name. The same amount goes out again as AD_REV_IMPRESSION, so the two events overlap and must
// not be added together.
void Report_Mediation_Revenue(const Revenue& revenue, const std::string& source, const std::string& unit,
                              const std::string& placement) {
    const Network_Identity network = Back_Ends::Mediation().Identity();
    Back_Ends::Attribution().Track_Ad_Revenue({network.attribution_source, revenue, source, unit, placement});
    Back_Ends::Analytics().Log_Event(kImpressionEvent, {{"ad_platform", network.platform},
                                                        {"ad_source", source},
                                                        {"ad_unit_name", unit},
                                                        {"ad_format", placement},
                                                        {"currency", kDollars},
                                                        {"value", revenue.amount}});
    AdManager::LogRevenueAdjustEvent(TyperAds::Get_Name_AdUnit_IronSource(unit), revenue.amount, kDollars);
    AdManager::LogRevenueAdjustEvent(Kind::AD_REV_IMPRESSION, revenue.amount, kDollars);
}

}  // namespace

void AdManager::AdShowed(Kind kind) {
    if (!TyperAds::Is_Check_Action(kind)) return;
    Set_Is_ShowingAD(true);
    UpdateTimerCanShowADIntertitial();
}

// Only the flag is cleared. The interstitial timer, which AdShowed and AdClose both update, is
// left as it was when an advert fails.
void AdManager::AdShowFailed(Kind kind) {
    if (TyperAds::Is_Check_Action(kind)) isShowingAD = false;
}

// Banners stay hidden: each screen asks for its own when it opens.
void AdManager::AdClose(Kind kind) {
    if (!TyperAds::Is_Check_Action(kind)) return;
    isShowingAD = false;
    UpdateTimerCanShowADIntertitial();
}

void AdManager::OnPaidNetwork(TyperAds::AD_NETWORK type, Kind aType_Rev, double adRevenue, const std::string& adNetWork,
                              const std::string& adUnit, const std::string& adPlacement,
                              const std::string& currencyCode) {
    switch (type) {
        case TyperAds::AD_NETWORK::ADMOD:
            // This network pays in millionths: 2,500,000 becomes 2.5 units of currencyCode. The
            // mediation branch passes its amount on undivided.
            Report_Mobile_Ads_Revenue(aType_Rev, {adRevenue / kMillionths, currencyCode});
            break;
        case TyperAds::AD_NETWORK::IRONSOURCE:
            Report_Mediation_Revenue({adRevenue, currencyCode}, adNetWork, adUnit, adPlacement);
            break;
        case TyperAds::AD_NETWORK::AUDIO:
            LogRevenueAdjustEvent(Kind::AD_REV_AUDIO, adRevenue, kDollars);
            break;
        case TyperAds::AD_NETWORK::MAX_APPLOVIN:
            // No report is made for this network.
            break;
    }
}

void AdManager::LogAdjustEvent(TyperAds::AD_TYPER_QLT kind) {
    const std::string token = TyperAds::Get_Key_Event(kind);
    // With an empty token nothing is sent, so a kind without one is skipped quietly; nullopt marks
    // an event that carries no revenue.
    if (!token.empty()) Back_Ends::Attribution().Track_Event(token, std::nullopt);
}

void AdManager::LogRevenueAdjustEvent(Kind kind, double revenue, const std::string& currency) {
    const std::string token = TyperAds::Get_Key_Revenue_AD(kind);
    if (!token.empty()) Back_Ends::Attribution().Track_Event(token, Revenue{revenue, currency});
}

}  // namespace Root_AD_Qlt
