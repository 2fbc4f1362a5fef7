// How the native advert formats are laid out and when they are used. The remote configuration fills it in.
#pragma once

#include <string>

namespace Root_AD_Qlt {

struct BannerData {
    bool auto_show = true;
    int time_reload = 30;  // seconds
};

struct BannerCollapseData {
    bool content_zone_01 = true;
    bool content_zone_02 = true;
    bool content_zone_03 = true;
    bool auto_show = false;
    int time_reload = 30;  // seconds
    std::string native_Position = "FULL";
};

struct FullScreenData {
    bool content_zone_01 = true;
    bool content_zone_02 = true;
    bool content_zone_03 = true;
    std::string native_Position = "FULL";
    std::string size_Button = "TINY";
};

struct DataJsonMonet {
    bool monet_open = true;  // the switch over every native format
    bool Native_Banner_OnOff = true;
    bool Native_AOA_OnOff = true;
    int native_ad_config = 1;  // 1: the mediation interstitial first, 2: natives first, anything else: no natives
    int naitve_countlevel_collapse = 5;
    BannerCollapseData mData_Collapse01;
    BannerCollapseData mData_Collapse02;
    FullScreenData mData_Full01;
    FullScreenData mData_Full02;
    BannerData mData_Banner01;
    BannerData mData_Banner02;
};

}  // namespace Root_AD_Qlt
