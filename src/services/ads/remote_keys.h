// The names of the remote values, and the numbers that those holding numbers may carry. The service knows them by these
// exact spellings.
#pragma once

#include <limits>
#include <string_view>

#include "foundation/settings.h"

namespace Root_AD_Qlt {

inline constexpr std::string_view KEY_AD_RESUME_ONOFF = "AD_RESUME_ONOFF";
inline constexpr std::string_view KEY_AD_TIMER_INTER = "AD_TIMER_INTER";
inline constexpr std::string_view KEY_AB_AOA_TEST_NATIVE = "AB_AOA_SHOW";
inline constexpr std::string_view KEY_Level_Show_Rate = "level_show_rate";
inline constexpr std::string_view KEY_Time_Full_Level_pencent = "Time_Full_Level_pencent";
inline constexpr std::string_view KEY_AB_On_Tut_1101 = "Config_On_Tut_1101";
inline constexpr std::string_view KEY_TIME_AD_BUTTONCLOSE = "KEY_TIME_AD_BUTTONCLOSE";
inline constexpr std::string_view KEY_Max_Energy = "Max_Energy";
inline constexpr std::string_view KEY_SHOW_INTERTITAL_CLOSE_FORMLEVEL = "SHOW_INTERTITAL_CLOSE_FORMLEVEL";
inline constexpr std::string_view KEY_ADS_CONFIG_AOA = "ADS_CONFIG_AOA";
inline constexpr std::string_view KEY_ON_OFF_MREC = "KEY_ON_OFF_MREC";
inline constexpr std::string_view KEY_AB_ADS = "KEY_AB_ADS";
inline constexpr std::string_view KEY_Time_Day_1_Ads = "KEY_Time_Day_1_Ads";
inline constexpr std::string_view KEY_Time_Day_2_Ads = "KEY_Time_Day_2_Ads";

// The native layout
inline constexpr std::string_view KEY_NATIVE_MONET_OPEN = "NATIVE_MONET_OPEN";
inline constexpr std::string_view KEY_NATIVE_BANNER_ONOFF = "NATIVE_BANNER_ONOFF";
inline constexpr std::string_view KEY_NATIVE_AOA_ONOFF = "NATIVE_AOA_ONOFF";
inline constexpr std::string_view KEY_NATIVE_AD_TO_NATIVE = "NATIVE_AD_TO_NATIVE";
inline constexpr std::string_view KEY_NATIVE_COLLAPSE_LEVEL_COUNT = "NATIVE_COLLAPSE_LEVEL_COUNT";
inline constexpr std::string_view KEY_banner_auto_show = "banner_auto_show";
inline constexpr std::string_view KEY_banner_time_reload = "banner_time_reload";
inline constexpr std::string_view KEY_banner_auto_show_02 = "banner_auto_show_02";
inline constexpr std::string_view KEY_banner_time_reload_02 = "banner_time_reload_02";
inline constexpr std::string_view KEY_collapse_auto_show = "collapse_auto_show";
inline constexpr std::string_view KEY_collapse_time_reload = "collapse_time_reload";
inline constexpr std::string_view KEY_collapse_content_zone_01 = "collapse_content_zone_01";
inline constexpr std::string_view KEY_collapse_content_zone_02 = "collapse_content_zone_02";
inline constexpr std::string_view KEY_collapse_content_zone_03 = "collapse_content_zone_03";
inline constexpr std::string_view KEY_collapse_native_Position = "collapse_native_Position";
inline constexpr std::string_view KEY_collapse_auto_show_02 = "collapse_auto_show_02";
inline constexpr std::string_view KEY_collapse_time_reload_02 = "collapse_time_reload_02";
inline constexpr std::string_view KEY_collapse_content_zone_02_01 = "collapse_content_zone_02_01";
inline constexpr std::string_view KEY_collapse_content_zone_02_02 = "collapse_content_zone_02_02";
inline constexpr std::string_view KEY_collapse_content_zone_02_03 = "collapse_content_zone_02_03";
inline constexpr std::string_view KEY_collapse_native_Position_02 = "collapse_native_Position_02";
inline constexpr std::string_view KEY_full_content_zone_01 = "full_content_zone_01";
inline constexpr std::string_view KEY_full_content_zone_02 = "full_content_zone_02";
inline constexpr std::string_view KEY_full_content_zone_03 = "full_content_zone_03";
inline constexpr std::string_view KEY_full_native_Position = "full_native_Position";
inline constexpr std::string_view KEY_full_size_Button = "full_size_Button";
inline constexpr std::string_view KEY_full_content_zone_02_01 = "full_content_zone_02_01";
inline constexpr std::string_view KEY_full_content_zone_02_02 = "full_content_zone_02_02";
inline constexpr std::string_view KEY_full_content_zone_02_03 = "full_content_zone_02_03";
inline constexpr std::string_view KEY_full_native_Position_02 = "full_native_Position_02";
inline constexpr std::string_view KEY_full_size_Button_02 = "full_size_Button_02";

// The numbers a remote value may carry; a list carries at most `most_entries` of them. A fetched number outside its
// range is ignored like a malformed one, so that a bad answer from the server costs one value and never the game.
struct Remote_Number {
    std::string_view key;
    int least;
    int most;
    int most_entries = 1;
};

inline constexpr int kAnyLeast = std::numeric_limits<int>::min();
inline constexpr int kAnyMost = std::numeric_limits<int>::max();
inline constexpr int kDaySeconds = 24 * 60 * 60;  // a timer longer than a day never runs out in one sitting
inline constexpr int kMostReviewPrompts = 100;

inline constexpr Remote_Number kRemoteNumbers[] = {
    // Timers count whole seconds down; 0 or less stands for one that never runs out, or never starts.
    {KEY_AD_TIMER_INTER, kAnyLeast, kAnyMost},
    // Modes: every number but the few that name one is meant, and switches the feature off.
    {KEY_AB_AOA_TEST_NATIVE, kAnyLeast, kAnyMost},
    {KEY_NATIVE_AD_TO_NATIVE, kAnyLeast, kAnyMost},
    {KEY_AB_On_Tut_1101, kAnyLeast, kAnyMost},
    {KEY_ADS_CONFIG_AOA, kAnyLeast, kAnyMost},  // kept, and read by nothing
    {KEY_NATIVE_COLLAPSE_LEVEL_COUNT, 0, Settings_Bounds::kMostLevels},
    // A reload time is the pause between two adverts in one banner.
    {KEY_banner_time_reload, 1, kDaySeconds},
    {KEY_banner_time_reload_02, 1, kDaySeconds},
    {KEY_collapse_time_reload, 1, kDaySeconds},
    {KEY_collapse_time_reload_02, 1, kDaySeconds},
    // Numbers of matches played; 0 alone stands for no prompt.
    {KEY_Level_Show_Rate, kAnyLeast, kAnyMost, kMostReviewPrompts},
    {KEY_Time_Full_Level_pencent, 1, Settings_Bounds::kLongestNightTenths},
    {KEY_TIME_AD_BUTTONCLOSE, kAnyLeast, kAnyMost},
    {KEY_Max_Energy, kAnyLeast, Settings_Bounds::kMostEnergy},   // 0 or less stands for the default maximum
    {KEY_SHOW_INTERTITAL_CLOSE_FORMLEVEL, kAnyLeast, kAnyMost},  // 0 or less switches it off
    {KEY_Time_Day_1_Ads, kAnyLeast, kAnyMost},
    {KEY_Time_Day_2_Ads, kAnyLeast, kAnyMost},
};

}  // namespace Root_AD_Qlt
