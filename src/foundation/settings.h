// The values a builder or a player sets outside the game: the shipped assets/settings.json, overridden member by member
// by the user's own settings.json. They are read once, before the first scene.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/data/actor_types.h"
#include "foundation/data/match_types.h"

// The most that the game can live with, for the settings and for the remote values that change the same things.
namespace Settings_Bounds {
inline constexpr int kMostLevels =
    1000;  // the level lists hold a cell for every level; the nights repeat after the last
inline constexpr int kLongestNightTenths = 100;
inline constexpr int kMostEnergy = 999;  // three digits in the energy counter
// Bytes: some three times the shipped id, which ends every saved key.
inline constexpr std::size_t kLongestApplicationId = 64;
}  // namespace Settings_Bounds

// Switches that count only in test mode; outside it they all go back to the values given here.
struct Test_Switches {
    int m_Time_Full_Level_pencent = 10;  // the length of a night, in tenths of the table's
    int m_Max_Energy = 10;
    int m_Max_Common = 1;  // most common chest keys
    Type_Level_Play m_Type_Level_Play_Test = Type_Level_Play::Normal;
    Type_AI_Boss m_Type_AI_Boss = Type_AI_Boss::Normal;
    bool m_Is_AB_Level_Very_Hard = false;
    bool m_Is_AB_Auto_Sleep = true;
    bool m_Is_Test_AB_Time_Vampire_Attack = false;
    bool is_Test_Coin_In_Game = false;  // shows the match's test panel
    bool isTestAD = false;              // no adverts
    bool isTestNotifile = false;        // sends a test reminder
    bool IsRate = false;
    bool is_Full_Coin = false;
    bool is_Build_For_Marketing = false;
    bool isUnlockAllLevel = false;
    bool is_Test_Unlock_Level = false;
};

// What RootManager starts from.
struct Root_Settings {
    int m_Total_Level = 20;
    int m_Total_Level_Mode_Challenge = 20;
    bool m_Is_On_Tutorials = true;
    bool isTutorialByPendrulo = false;  // skips the booster lesson
    bool DisEnableLog = false;
    bool DisEnableLog_ADS = false;  // despite its name, it turns the logging of analytics events on
    bool is_Test_Level = false;     // test mode: developer keys and test switches act, remote values do not
    int m_Max_Level_Unlock = 0;     // how many levels is_Test_Unlock_Level opens
};

// UI_Loading_Start_Game takes some 13 seconds, which only a real consent form needs.
NAMED_ENUM(Type_Loader, LoadingManager, UI_Loading_Start_Game);

// The start-up loading screen. The numbers shape LoadingManager's bar, which fills in random segments.
struct Loading_Settings {
    Type_Loader loader = Type_Loader::LoadingManager;
    int minSegmentPercentage = 10;
    int maxSegmentPercentage = 40;  // excluded
    float minSegmentTime = 1;       // seconds
    float maxSegmentTime = 3;
};

struct Settings {
    std::string application_Id;  // ends every saved key
    int version_Code = 1;
    std::string profile_Key;   // 32 characters
    std::string device_Model;  // a model that starts with "iPad" shrinks some panels
    bool online = true;        // what the game is told about the network
    Root_Settings root;
    Test_Switches test;
    Loading_Settings loading;
    std::map<std::string, std::string, std::less<>> remote_Values;  // what a remote fetch brings, as text
};

// One number of the settings, with the values the game can live with, both ends included. A value outside them is
// refused like one of the wrong type.
struct Settings_Number {
    std::string_view field;  // its place in a file: "root.main_levels"
    std::variant<int& (*)(Settings&), float& (*)(Settings&)> value;
    double least;
    double most;
};

// Every number that a settings file may hold.
std::span<const Settings_Number> Settings_Numbers();

// Throws a FatalError that names the file and the member at fault. The user's file need not exist, and may hold the
// profile_key only as the shipped one: the saved profile can only be read with the key it was written with.
Settings Load_Settings(const std::filesystem::path& shipped, const std::filesystem::path& user);

// The running application's settings.
const Settings& settings();
