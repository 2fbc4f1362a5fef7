/*
 * Sorts advert kinds and finds attribution tokens in the service content. The tokens are looked up
 * by the enumerator's own name, so a renamed enumerator needs its entry renamed too.
 */
#include "services/ads/typer_ads.h"

#include "foundation/plain_text.h"
#include "services/service_content.h"

namespace TyperAds {
namespace {

using enum TYPE_REV_AD;

std::string Token(const std::string& kind_name) {
    const auto& tokens = service_content().ad_Accounts.attribution_tokens;
    const auto token = tokens.find(kind_name);
    return token != tokens.end() ? token->second : "";
}

}  // namespace

bool Is_Check_Action(TYPE_REV_AD kind) {
    // A new full-screen kind has to be added here, or it counts as one that leaves the screen
    // free.
    switch (kind) {
        case AD_REV_AOA_ADMOD:
        case AD_REV_INTER_ADMOD:
        case AD_REV_NATIVE_INTER:
        case AD_REV_INTER_IRONSOURCE:
        case AD_REV_VIDEOREWARD_IRONSOURCE:
        case AD_REV_AUDIO:
        case AD_REV_INTER_MAX:
        case AD_REV_VIDEOREWARD_MAX:
            return true;
        default:
            return false;
    }
}

std::string Get_Key_Event(AD_TYPER_QLT kind) {
    return Token(Enum_Name(kind));
}

std::string Get_Key_Revenue_AD(TYPE_REV_AD kind) {
    return Token(Enum_Name(kind));
}

// Case is ignored and the first match wins: "Main_Rewarded_Video" gives
// AD_REV_VIDEOREWARD_IRONSOURCE, while "rewarded video", with a space, gives NONE.
TYPE_REV_AD Get_Name_AdUnit_IronSource(std::string_view adUnit) {
    const std::string name = MyExtensions::To_Lower(adUnit);
    if (name.find("banner") != name.npos) return AD_REV_BANNER_IRONSOURCE;
    if (name.find("interstitial") != name.npos) return AD_REV_INTER_IRONSOURCE;
    if (name.find("rewarded_video") != name.npos) return AD_REV_VIDEOREWARD_IRONSOURCE;
    return NONE;
}

}  // namespace TyperAds
