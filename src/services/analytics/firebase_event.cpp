/*
 * Builds the names of analytics events and hands them to HandleFireBase. What an event has to
 * tell, such as version, mode, level or item, is written into its name. Every name ends up in
 * Log_Event_With_String(), which brings it to one spelling. The helpers read the level and mode
 * from the saved state at the moment of the call, so an event has to be logged before that state
 * moves on to another level.
 */
#include "services/analytics/firebase_event.h"

#include <fmt/format.h>

#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "services/analytics/handle_fire_base.h"

namespace {

// The format string is a fmt::format_string, so under C++20 a placeholder that does not fit its
// argument fails to compile.
template <class... Args>
void Log(fmt::format_string<Args...> name, Args&&... args) {
    Firebase_Event::Log_Event_With_String(fmt::format(name, std::forward<Args>(args)...));
}

std::string Version() {
    return Firebase_Event::Get_Version(true);
}

std::string Short_Version() {
    return Firebase_Event::Get_Version(false);
}

// The main mode is the one saved as Type_Mode_Gameplay::Story. Its level is the one in
// Normal_Level(); Story_Level() reads a different counter, kept by Database.
bool Is_Main_Mode() {
    return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story;
}

// Saved levels count from 0 and event names from 1: a saved 4 becomes "LEVEL_005". The other level
// helpers add 1 for the same reason.
std::string Normal_Level() {
    return Firebase_Event::Get_Level(DataSaved::Get_Current_Loading_Level() + 1);
}

std::string Challenge_Level() {
    return Firebase_Event::Get_Level(DataSaved::Get_Current_Loading_Level_Mode_Challenge() + 1);
}

std::string Story_Track(bool hard, int level) {
    return fmt::format("MODE_{}_LEVEL_{}", hard ? "HARD" : "NOR", level);
}

// Hard and normal tracks each have their own current level. A saved 6 on the hard track gives
// "1_MODE_HARD_LEVEL_7", without the zero padding of Get_Level(). Database::instance must exist by
// then.
std::string Story_Level() {
    const bool hard = Database::instance->GetHardLevel();
    return "1_" + Story_Track(hard, Database::instance->Get_Current_Loading_Level_Story(hard) + 1);
}

// Video and booster events carry the main mode's level whichever mode is being played.
void Log_Video_Reward(const std::string& reward) {
    // One video gives two events, a detailed one and a plain total. With Key_Log_AB "A" and
    // VERSION "12", a spin reward in the challenge mode logs "ADSA_V12_CHALLENGE_SPIN_REWARD" and
    // then "AD_VIDEO_REWARD".
    Firebase_Event::Log_Event_With_String(Firebase_Event::Get_Log_Ads() + reward);
    Firebase_Event::Log_Event_Sum_AD_VIDEO_REWARD();
}

void Log_Character_Extra(std::string_view extra, Type_Character character) {
    if (character == Type_Character::None || !Is_Enum_Member(character)) return;
    Log("BUY_CHARACTER_{}{}{}", extra, Version(), Enum_Name(character));
}

// An empty word means that the monster has no skin event, and Log_Event_BUY_Vampire() then logs
// nothing. A new monster skin needs a case here.
std::string_view Monster_Skin_Word(Type_Player monster) {
    switch (monster) {
        case Type_Player::Boss_Succubus:
            return "Succubus";
        case Type_Player::Boss_Baital_Vampire:
            return "Baital_Vampire";
        case Type_Player::Boss_Were_Wolf:
            return "Were_Wolf";
        case Type_Player::Boss_Minotaurus:
            return "Minotaurus";
        case Type_Player::Boss_Medusa:
            return "Medusa";
        default:
            return {};
    }
}

}  // namespace

// Works on its own copy of the name. Spaces become underscores and ASCII letters become capitals,
// so "Baital_Vampire" goes out as "BAITAL_VAMPIRE"; other characters pass unchanged. While there
// is no HandleFireBase instance the event is dropped, not queued.
void Firebase_Event::Log_Event_With_String(std::string eventName) {
    for (char& letter : eventName) {
        if (letter == ' ') letter = '_';
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    if (const auto analytics = Root_AD_Qlt::HandleFireBase::Instance) analytics->LogEventWithString(eventName, "");
}

// With Key_Log_AB "A" and VERSION "12" this gives "A_V12_", or "A_V12" without the tail. Before
// RootManager exists only the tail is left, so names still keep their parts separated.
std::string Firebase_Event::Get_Version(bool has_Tail) {
    const auto root = RootManager::Instance;
    return (root ? root->Key_Log_AB + "_V" + root->VERSION : "") + (has_Tail ? "_" : "");
}

// Pads to three digits and never cuts: 7 gives "LEVEL_007" and 1234 gives "LEVEL_1234".
std::string Firebase_Event::Get_Level(int level) {
    return fmt::format("LEVEL_{:03}", level);
}
std::string Firebase_Event::Get_Name_Mode_Play() {
    return Is_Main_Mode() ? "" : "CHALLENGE_";
}
std::string Firebase_Event::Get_Log_Ads() {
    return "ADS" + Version() + Get_Name_Mode_Play();
}

void Firebase_Event::Log_Event_Play() {
    Log("PLAY_GAME{}{}", Version(), Normal_Level());
}

void Firebase_Event::Log_Event_Win() {
    Log("WIN_GAME{}{}", Version(), Normal_Level());
}

void Firebase_Event::Log_Event_WIN_GAME_KILL() {
    Log("WIN_GAME_KILL{}{}", Version(), Normal_Level());
}

// Two events for one loss: a saved level of 11 lost in minute 4 ends in "LEVEL_012_4" and in
// "SUM_LEVEL_012". The second counts the losses of a level whatever the minute.
void Firebase_Event::Log_Event_LOSE_GAME(int minute) {
    Log("LOSE_GAME{}{}_{}", Version(), Normal_Level(), minute);
    Log("LOSE_GAME{}SUM_{}", Version(), Normal_Level());
}

void Firebase_Event::Log_Event_Play_Challenge() {
    Log("PLAY_CHALLENGE{}{}", Version(), Challenge_Level());
}

void Firebase_Event::Log_Event_Win_Challenge() {
    Log("WIN_CHALLENGE{}{}", Version(), Challenge_Level());
}

void Firebase_Event::Log_Event_Lose_Challenge() {
    Log("LOSE_CHALLENGE{}{}", Version(), Challenge_Level());
}

void Firebase_Event::Log_Event_Play_Story() {
    Log("PLAY_STORY_{}{}", Version(), Story_Level());
}

void Firebase_Event::Log_Event_Win_Story() {
    Log("WIN_STORY_{}{}", Version(), Story_Level());
}

void Firebase_Event::Log_Event_Lose_Story() {
    Log("LOSE_STORY{}{}", Version(), Story_Level());
}

// Steps count from 0, so the first one is logged as "NUMBER_001".
void Firebase_Event::Log_Event_TUT_COMPLETED(int step_Tut) {
    Log("TUT_COMPLETED{}NUMBER_{:03}", Version(), step_Tut + 1);
}

void Firebase_Event::Log_Event_Use_Item_Support_Coin(Type_Item_Support item) {
    Log("USE{}{}{}_{}", Version(), Get_Name_Mode_Play(), Enum_Name(item), Normal_Level());
}

// The level follows the mode being played, whereas Log_Event_Use_Item_Support_Coin() writes the
// main mode's level even behind the "CHALLENGE_" prefix.
void Firebase_Event::Log_Event_Use_Turret(Type_Turret turret) {
    Log("USE_TURRET{}{}{}_{}", Version(), Get_Name_Mode_Play(), Enum_Name(turret),
        Is_Main_Mode() ? Normal_Level() : Challenge_Level());
}

// Carries no version, so the total runs across all of them.
void Firebase_Event::Log_Event_Sum_AD_VIDEO_REWARD() {
    Log("AD_VIDEO_REWARD");
}

void Firebase_Event::Log_Event_ADS_WIN_GAME_REWARD() {
    Log_Video_Reward("WIN_GAME_REWARD");
}

void Firebase_Event::Log_Event_ADS_LOSE_GAME_REWARD() {
    Log_Video_Reward("LOSE_GAME_REWARD");
}

void Firebase_Event::Log_Event_ADS_ENERGY_REWARD() {
    Log_Video_Reward("ENERGY_REWARD");
}

void Firebase_Event::Log_Event_ADS_BED_IN_GAME() {
    Log_Video_Reward("BED_IN_GAME_" + Normal_Level());
}

void Firebase_Event::Log_Event_ADS_DOOR_IN_GAME() {
    Log_Video_Reward("DOOR_IN_GAME_" + Normal_Level());
}

void Firebase_Event::Log_Event_ADS_GIFT_IN_GAME() {
    Log_Video_Reward("GIFT_IN_GAME_" + Normal_Level());
}

void Firebase_Event::Log_Event_ADS_REVIVE() {
    Log_Video_Reward("REVIVE_" + Normal_Level());
}

void Firebase_Event::Log_Event_ADS_TURRET_PERK() {
    Log_Video_Reward("PERK_TURRET_" + Normal_Level());
}

void Firebase_Event::Log_Event_ADS_Daily_Reward() {
    Log_Video_Reward("DAILY_REWARD");
}

void Firebase_Event::Log_Event_ADS_Shop_Free_Coin() {
    Log_Video_Reward("FREE_GEM");
}

void Firebase_Event::Log_Event_ADS_Spin() {
    Log_Video_Reward("SPIN_REWARD");
}

void Firebase_Event::Log_Event_ADS_Try_Skin() {
    Log_Video_Reward("TRY_CHARACTER");
}

void Firebase_Event::Log_Buy_Item_By_Ads(Type_Item_Support item) {
    Log_Video_Reward(Enum_Name(item) + "_" + Normal_Level());
}

void Firebase_Event::Log_Event_Buy_Item(Type_Item_Support item) {
    Log("BUY_ITEM{}{}{}", Version(), Get_Name_Mode_Play(), Enum_Name(item));
}

void Firebase_Event::Log_Event_Buy_Turret(Type_Turret turret) {
    Log("BUY_TURRET{}{}", Version(), Enum_Name(turret));
}

void Firebase_Event::Log_Event_Buy_Money() {
    Log("COIN_GET_10_GEM");
}

// Nothing follows the version here, so the short form avoids a trailing underscore.
void Firebase_Event::Log_Event_BUY_ENERGY_DIAMOND() {
    Log("BUY_ENERGY_DIAMOND{}", Short_Version());
}

// Perks are logged by number, with value 0 as "001". Inserting one in the middle of the enum would
// shift the numbers of those after it.
void Firebase_Event::Log_Event_BUY_PERK(Type_Skill_Tree perk) {
    Log("BUY_PERK{}{:03}", Version(), To_Int(perk) + 1);
}

void Firebase_Event::Log_Event_BUY_PERK_Gem(Type_Skill_Tree_Gem perk) {
    Log("BUY_PERK{}{:03}", Version(), To_Int(perk) + 1);
}

// Tests membership only; the skin and skill events also leave out Type_Character::None.
void Firebase_Event::Log_Event_BUY_CHARACTER(Type_Character character) {
    if (Is_Enum_Member(character)) Log("BUY_CHARACTER{}{}", Version(), Enum_Name(character));
}

void Firebase_Event::Log_Event_Buy_Skin_Character(Type_Character character) {
    Log_Character_Extra("SKIN", character);
}

void Firebase_Event::Log_Event_Buy_Skill_2_Character(Type_Character character) {
    Log_Character_Extra("SKILL2", character);
}

void Firebase_Event::Log_Event_Buy_Skill_3_Character(Type_Character character) {
    Log_Character_Extra("SKILL3", character);
}

void Firebase_Event::Log_Event_BUY_Vampire(Type_Player monster) {
    const std::string_view skin = Monster_Skin_Word(monster);
    if (!skin.empty()) Log("BUY_VAMPIRE{}{}", Version(), skin);
}

void Firebase_Event::Log_Event_Update_Character(Type_Character character, int star, int leveUpdate) {
    Log("UPDATE{}{}_STAR{}_LEVEL_{}", Version(), Enum_Name(character), star, leveUpdate);
}

void Firebase_Event::Log_Event_SHOP_CLICK_SHOW(Type_Pack pack) {
    Log("SHOP_CLICKBUY_SHOW_{}{}", Version(), Enum_Name(pack));
}

void Firebase_Event::Log_Event_SHOP_CLICK_SUCCCES(Type_Pack pack) {
    Log("SHOP_CLICKBUY_SUCC_{}{}", Version(), Enum_Name(pack));
}

void Firebase_Event::Log_Event_Mission_Story_Mode(Type_Pack pack) {
    Log_Event_SHOP_CLICK_SUCCCES(pack);
}

void Firebase_Event::Log_Event_PERK_CLICK() {
    Log("PERK_CLICK{}", Short_Version());
}

void Firebase_Event::Log_Event_UI_User_Info_CLICK() {
    Log("USER_INFO{}", Short_Version());
}

// The id goes through the same clean-up as any name: "kill 10" is logged as "QUEST_DAILY_KILL_10".
void Firebase_Event::Log_Event_Quest_Daily(std::string_view id_Quest) {
    Log("QUEST_DAILY_{}", id_Quest);
}

void Firebase_Event::Log_Event_Quest_Complete(std::string_view id_Quest) {
    Log("QUEST_COMPLETE_{}", id_Quest);
}

// The level is written as given, without the 1 that Story_Level() adds, so the caller passes it
// counted from 1. Hard mode, level 7 and mission 2 end in "MODE_HARD_LEVEL_7_2".
void Firebase_Event::Log_Even_CLICK_MISSION_STORY(bool mode, int level, int idMission) {
    Log("MISSION_STORY{}{}_{}", Version(), Story_Track(mode, level), idMission);
}
