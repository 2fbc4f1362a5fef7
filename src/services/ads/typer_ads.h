// The kinds of advert and of attribution event, and what follows from a kind.
#pragma once

#include <string>
#include <string_view>

#include "foundation/data/named_enum.h"

namespace TyperAds {

NAMED_ENUM(TYPE_REV_AD, AD_REV_IMPRESSION, AD_REV_AOA_ADMOD, AD_REV_COLLAP_ADMOD, AD_REV_BANNER_ADMOD,
           AD_REV_INTER_ADMOD, AD_REV_NATIVE_UNITY_ADMOD, AD_REV_MREC_ADMOD, AD_REV_NATIVE_BANNER,
           AD_REV_NATIVE_COLLAPSE, AD_REV_NATIVE_INTER, AD_REV_BANNER_IRONSOURCE, AD_REV_INTER_IRONSOURCE,
           AD_REV_VIDEOREWARD_IRONSOURCE, AD_REV_AUDIO, AD_REV_BANNER_MAX, AD_REV_INTER_MAX, AD_REV_VIDEOREWARD_MAX,
           NONE);

NAMED_ENUM(AD_TYPER_QLT, AD_VIDEO_LOAD, AD_INTERSTITIAL_CLOSE, AD_INTERSTITIAL_LOAD, AD_INTERSTITIAL_SHOW,
           AD_VIDEO_REWARD, AD_VIDEO_SHOW, DRESS_CHARACTER = 8, HOME_TAP, NODE);

enum class AD_NETWORK { ADMOD, MAX_APPLOVIN, IRONSOURCE, AUDIO };

// True for the kinds that take over the whole screen.
bool Is_Check_Action(TYPE_REV_AD kind);
// Attribution tokens; empty when the kind has none or the build carries none.
std::string Get_Key_Event(AD_TYPER_QLT kind);
std::string Get_Key_Revenue_AD(TYPE_REV_AD kind);
// The kind that a mediation unit's name stands for.
TYPE_REV_AD Get_Name_AdUnit_IronSource(std::string_view adUnit);

}  // namespace TyperAds
