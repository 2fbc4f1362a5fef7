/*
 * Gives the remotely tunable fields of the ad manager their defaults, then overwrites them with
 * fetched values. initRemoteConfig collects the defaults as text, registers them and starts the
 * fetch; after a successful one, FetchComplete calls initFirebaseAdmodValue for the layout and
 * Read_Game_Values for the rest. Both go through Read, which picks a Read_Into by the field's
 * type; that parses the text, checks numbers against the range of their key and assigns last. A
 * refused value is logged and the field keeps what it held.
 */
#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "foundation/plain_text.h"
#include "services/ads/ad_manager.h"
#include "services/ads/remote_keys.h"
#include "services/outside/back_ends.h"

namespace Root_AD_Qlt {
namespace {

constexpr int kDefaultMaxEnergy = 10;
constexpr std::size_t kLoggedBytes = 80;  // of a refused value, which may be a list of any length

// The one list of which key stands for which field, for registering defaults and for reading alike.
void Visit_Layout(DataJsonMonet& layout, auto visit) {
    // Registering and reading share these pairs, so a line added here does both. A key for an int
    // field also needs an entry in kRemoteNumbers, since reading it goes through Range_Of, which
    // throws when there is none.
    visit(KEY_NATIVE_MONET_OPEN, layout.monet_open);
    visit(KEY_NATIVE_BANNER_ONOFF, layout.Native_Banner_OnOff);
    visit(KEY_NATIVE_AOA_ONOFF, layout.Native_AOA_OnOff);
    visit(KEY_NATIVE_AD_TO_NATIVE, layout.native_ad_config);
    visit(KEY_NATIVE_COLLAPSE_LEVEL_COUNT, layout.naitve_countlevel_collapse);
    visit(KEY_banner_auto_show, layout.mData_Banner01.auto_show);
    visit(KEY_banner_time_reload, layout.mData_Banner01.time_reload);
    visit(KEY_banner_auto_show_02, layout.mData_Banner02.auto_show);
    visit(KEY_banner_time_reload_02, layout.mData_Banner02.time_reload);
    visit(KEY_collapse_auto_show, layout.mData_Collapse01.auto_show);
    visit(KEY_collapse_time_reload, layout.mData_Collapse01.time_reload);
    visit(KEY_collapse_content_zone_01, layout.mData_Collapse01.content_zone_01);
    visit(KEY_collapse_content_zone_02, layout.mData_Collapse01.content_zone_02);
    visit(KEY_collapse_content_zone_03, layout.mData_Collapse01.content_zone_03);
    visit(KEY_collapse_native_Position, layout.mData_Collapse01.native_Position);
    visit(KEY_collapse_auto_show_02, layout.mData_Collapse02.auto_show);
    visit(KEY_collapse_time_reload_02, layout.mData_Collapse02.time_reload);
    visit(KEY_collapse_content_zone_02_01, layout.mData_Collapse02.content_zone_01);
    visit(KEY_collapse_content_zone_02_02, layout.mData_Collapse02.content_zone_02);
    visit(KEY_collapse_content_zone_02_03, layout.mData_Collapse02.content_zone_03);
    visit(KEY_collapse_native_Position_02, layout.mData_Collapse02.native_Position);
    visit(KEY_full_content_zone_01, layout.mData_Full01.content_zone_01);
    visit(KEY_full_content_zone_02, layout.mData_Full01.content_zone_02);
    visit(KEY_full_content_zone_03, layout.mData_Full01.content_zone_03);
    visit(KEY_full_native_Position, layout.mData_Full01.native_Position);
    visit(KEY_full_size_Button, layout.mData_Full01.size_Button);
    visit(KEY_full_content_zone_02_01, layout.mData_Full02.content_zone_01);
    visit(KEY_full_content_zone_02_02, layout.mData_Full02.content_zone_02);
    visit(KEY_full_content_zone_02_03, layout.mData_Full02.content_zone_03);
    visit(KEY_full_native_Position_02, layout.mData_Full02.native_Position);
    visit(KEY_full_size_Button_02, layout.mData_Full02.size_Button);
}

std::string To_Text(bool value) {
    return value ? "true" : "false";
}
std::string To_Text(int value) {
    return std::to_string(value);
}
std::string To_Text(const std::string& value) {
    return value;
}

// Each Parse throws std::invalid_argument on text that is not of its type.
void Parse(std::string_view text, int& field) {
    const std::optional<int> number = MyExtensions::To_Number<int>(text);
    if (!number) throw std::invalid_argument("not a whole number");
    field = *number;
}

void Parse(std::string_view text, bool& field) {
    const std::string word = MyExtensions::To_Lower(MyExtensions::Trim(text));
    // Case and outer spaces are gone by now: " TRUE " passes and sets the field, "0" clears it,
    // while "yes" throws before the field is touched.
    if (word != "true" && word != "1" && word != "false" && word != "0") throw std::invalid_argument("not a switch");
    field = word == "true" || word == "1";
}

void Parse(std::string_view text, std::string& field) {
    field = MyExtensions::Trim(text);
}

const Remote_Number& Range_Of(std::string_view key) {
    const auto range = std::ranges::find(kRemoteNumbers, key, &Remote_Number::key);
    // A logic_error is not an invalid_argument, so Read does not catch it: a key without a range
    // is a coding error that surfaces at once, not a bad value to be logged and passed over.
    if (range == std::end(kRemoteNumbers)) throw std::logic_error(fmt::format("The remote value {} has no range", key));
    return *range;
}

bool Holds(const Remote_Number& range, int number) {
    return number >= range.least && number <= range.most;
}

// Each Read_Into leaves the field as it was when it throws; a number is judged by its key's range.
void Read_Into(std::string_view, std::string_view text, bool& field) {
    Parse(text, field);
}

void Read_Into(std::string_view, std::string_view text, std::string& field) {
    Parse(text, field);
}

// " from 1 to 30", or " of at most 999" where any number below is taken, or nothing where any number is.
std::string Range_Text(const Remote_Number& range) {
    if (range.least != kAnyLeast) return fmt::format(" from {} to {}", range.least, range.most);
    return range.most == kAnyMost ? "" : fmt::format(" of at most {}", range.most);
}

void Read_Into(std::string_view key, std::string_view text, int& field) {
    const Remote_Number& range = Range_Of(key);
    int number = 0;
    // Parsed into a local first, because the range is judged afterwards: with a range of 1 to 30,
    // "31" parses but throws below, and the field keeps its old number.
    Parse(text, number);
    if (!Holds(range, number)) {
        throw std::invalid_argument("must be a whole number" + Range_Text(range));
    }
    field = number;
}

void Read_Into(std::string_view key, std::string_view text, std::vector<int>& field) {
    const Remote_Number& range = Range_Of(key);
    // most_entries limits entries while the check below counts commas, which are one fewer: with a
    // limit of 3, "1,2,3" has two commas and passes, "1,2,3,4" has three and throws.
    const std::string rule = fmt::format("must be at most {} whole numbers{}", range.most_entries, Range_Text(range));
    // Counted before anything is parsed, so that a huge list costs no more than its text.
    if (std::ranges::count(text, ',') >= range.most_entries) throw std::invalid_argument(rule);
    std::vector<int> numbers = AdManager::ConvertStringToInt(text);
    if (!std::ranges::all_of(numbers, [&](int number) { return Holds(range, number); })) {
        throw std::invalid_argument(rule);
    }
    field = std::move(numbers);
}

// One malformed value must not cost the player every other value, nor the rewarded videos that follow the fetch.
template <class T>
bool Read(std::string_view key, T& field) {
    const std::string text = Back_Ends::Remote_Config().Get(key);
    try {
        Read_Into(key, text, field);
        return true;
    } catch (const std::invalid_argument& error) {
        const std::string shown = text.size() > kLoggedBytes ? text.substr(0, kLoggedBytes) + "..." : text;
        engine::log::warn("Ignored the remote value {} = \"{}\": {}", key, engine::printable(shown), error.what());
        return false;
    }
}

}  // namespace

// Empty text, and "off" in upper or lower case, give {0} and not an empty list. For the rating
// prompt that matches nothing, as Show_Rate_App looks for the games played plus one, which is at
// least 1 unless the count is negative. Other text is split at commas, "3,7" giving {3, 7}.
std::vector<int> AdManager::ConvertStringToInt(std::string_view text) {
    if (text.empty() || MyExtensions::To_Lower(text) == "off") return {0};
    std::vector<int> numbers;
    for (const auto piece : std::views::split(text, ',')) {
        // The slot is added before its piece is parsed. If Parse throws, the whole local list is
        // lost with it, so callers never see half a list.
        Parse(std::string_view(piece.begin(), piece.end()), numbers.emplace_back());
    }
    return numbers;
}

void AdManager::initRemoteConfig() {
    Remote_Values defaults;
    const auto add = [&](std::string_view key, const auto& value) { defaults.emplace(key, To_Text(value)); };
    add(KEY_AD_RESUME_ONOFF, Ad_Resume_ONOFF);
    add(KEY_AD_TIMER_INTER, Ad_Timer_Inter);
    add(KEY_AB_AOA_TEST_NATIVE, AB_AOA_TEST_NATIVE);
    initFirebaseDefualt(defaults);
    add(KEY_Level_Show_Rate, Level_show_rate);
    add(KEY_Time_Full_Level_pencent, 10);
    add(KEY_AB_On_Tut_1101, 1);
    add(KEY_TIME_AD_BUTTONCLOSE, 120);
    add(KEY_Max_Energy, kDefaultMaxEnergy);
    add(KEY_SHOW_INTERTITAL_CLOSE_FORMLEVEL, 10);  // deliberately later than the level that holds without a fetch
    add(KEY_ADS_CONFIG_AOA, ADS_CONFIG_AOA);
    add(KEY_ON_OFF_MREC, ON_OFF_MREC);
    add(KEY_AB_ADS, is_AB_Ads);
    add(KEY_Time_Day_1_Ads, time_day_1);
    add(KEY_Time_Day_2_Ads, time_day_2);
    SettingShowRate = ConvertStringToInt(Level_show_rate);

    // Ends the collecting, since defaults is moved from here. Registering comes before the fetch
    // so that the defaults are in place when its callback reads the values.
    Back_Ends::Remote_Config().Set_Defaults(std::move(defaults));
    FetchDataAsync();
}

void AdManager::initFirebaseDefualt(Remote_Values& defaults) {
    // Resets the layout itself besides filling defaults, so that what is registered and what the
    // fields hold agree. A layout value refused after the fetch therefore falls back to the
    // setting made here.
    _dataJsonMonet = {};
    _dataJsonMonet.native_ad_config = 0;
    _dataJsonMonet.mData_Banner01.auto_show = false;
    _dataJsonMonet.mData_Banner02.auto_show = false;
    Visit_Layout(_dataJsonMonet,
                 [&](std::string_view key, const auto& value) { defaults.emplace(key, To_Text(value)); });
}

void AdManager::initFirebaseAdmodValue() {
    Visit_Layout(_dataJsonMonet, [](std::string_view key, auto& field) { Read(key, field); });
}

void AdManager::Read_Game_Values() {
    Read(KEY_AD_RESUME_ONOFF, Ad_Resume_ONOFF);
    Read(KEY_AD_TIMER_INTER, Ad_Timer_Inter);
    Read(KEY_AB_AOA_TEST_NATIVE, AB_AOA_TEST_NATIVE);
    Read(KEY_TIME_AD_BUTTONCLOSE, mTime_AD_ShowButton_Close);
    Read(KEY_Time_Full_Level_pencent, Time_Full_Level_pencent);
    // One key feeds two fields. The list is read first because it can be refused and the plain
    // text cannot: with "3,x" the first Read fails and both fields keep their old, matching
    // values.
    if (Read(KEY_Level_Show_Rate, SettingShowRate)) Read(KEY_Level_Show_Rate, Level_show_rate);
    Read(KEY_Max_Energy, Max_Energy);
    Read(KEY_SHOW_INTERTITAL_CLOSE_FORMLEVEL, Show_Intertital_Close_FormLevel);
    Read(KEY_ADS_CONFIG_AOA, ADS_CONFIG_AOA);
    // Read as a number through a local, so a refused value leaves the flag alone; of the accepted
    // numbers only 1 switches it on.
    if (int tutorial = 0; Read(KEY_AB_On_Tut_1101, tutorial)) AB_On_Tut_1101 = tutorial == 1;
    Read(KEY_ON_OFF_MREC, ON_OFF_MREC);
    Read(KEY_AB_ADS, is_AB_Ads);
    Read(KEY_Time_Day_1_Ads, time_day_1);
    Read(KEY_Time_Day_2_Ads, time_day_2);
    // Runs even if the read above was refused, so FetchComplete does not pass a maximum below 1 to
    // the RootManager; 0 becomes 10.
    if (Max_Energy < 1) Max_Energy = kDefaultMaxEnergy;
}

}  // namespace Root_AD_Qlt
