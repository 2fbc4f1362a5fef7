// Builds the name of every analytics event that the game raises. Events have no parameters: the version, level, mode
// and item are all in the name. Dashboards match on these names, so their odd spellings must stay.
#pragma once

#include <string>
#include <string_view>

#include "foundation/data/actor_types.h"
#include "foundation/data/device_types.h"
#include "foundation/data/home_types.h"
#include "foundation/data/perk_types.h"

class Firebase_Event {
public:
    Firebase_Event() = delete;

    // Sends the name in upper case, with underscores for blanks.
    static void Log_Event_With_String(std::string eventName);

    static std::string Get_Version(bool has_Tail);  // "_V57_", or "_V57" without the tail
    static std::string Get_Level(int level);        // "LEVEL_003"
    static std::string Get_Name_Mode_Play();        // "CHALLENGE_" in every mode but the main one
    static std::string Get_Log_Ads();

    // Matches
    static void Log_Event_Play();
    static void Log_Event_Win();
    static void Log_Event_WIN_GAME_KILL();
    static void Log_Event_LOSE_GAME(int minute);
    static void Log_Event_Play_Challenge();
    static void Log_Event_Win_Challenge();
    static void Log_Event_Lose_Challenge();
    static void Log_Event_Play_Story();
    static void Log_Event_Win_Story();
    static void Log_Event_Lose_Story();
    static void Log_Event_TUT_COMPLETED(int step_Tut);
    static void Log_Event_Use_Item_Support_Coin(Type_Item_Support item);
    static void Log_Event_Use_Turret(Type_Turret turret);

    // Rewards taken by video; each also raises the running total.
    static void Log_Event_Sum_AD_VIDEO_REWARD();
    static void Log_Event_ADS_WIN_GAME_REWARD();
    static void Log_Event_ADS_LOSE_GAME_REWARD();
    static void Log_Event_ADS_ENERGY_REWARD();
    static void Log_Event_ADS_BED_IN_GAME();
    static void Log_Event_ADS_DOOR_IN_GAME();
    static void Log_Event_ADS_GIFT_IN_GAME();
    static void Log_Event_ADS_REVIVE();
    static void Log_Event_ADS_TURRET_PERK();
    static void Log_Event_ADS_Daily_Reward();
    static void Log_Event_ADS_Shop_Free_Coin();
    static void Log_Event_ADS_Spin();
    static void Log_Event_ADS_Try_Skin();
    static void Log_Buy_Item_By_Ads(Type_Item_Support item);

    // Purchases
    static void Log_Event_Buy_Item(Type_Item_Support item);
    static void Log_Event_Buy_Turret(Type_Turret turret);
    static void Log_Event_Buy_Money();
    static void Log_Event_BUY_ENERGY_DIAMOND();
    static void Log_Event_BUY_PERK(Type_Skill_Tree perk);
    static void Log_Event_BUY_PERK_Gem(Type_Skill_Tree_Gem perk);
    static void Log_Event_BUY_CHARACTER(Type_Character character);
    static void Log_Event_Buy_Skin_Character(Type_Character character);
    static void Log_Event_Buy_Skill_2_Character(Type_Character character);
    static void Log_Event_Buy_Skill_3_Character(Type_Character character);
    static void Log_Event_BUY_Vampire(Type_Player monster);
    static void Log_Event_Update_Character(Type_Character character, int star, int leveUpdate);
    static void Log_Event_SHOP_CLICK_SHOW(Type_Pack pack);
    static void Log_Event_SHOP_CLICK_SUCCCES(Type_Pack pack);
    static void Log_Event_Mission_Story_Mode(Type_Pack pack);

    // Home
    static void Log_Event_PERK_CLICK();
    static void Log_Event_UI_User_Info_CLICK();
    static void Log_Event_Quest_Daily(std::string_view id_Quest);
    static void Log_Event_Quest_Complete(std::string_view id_Quest);
    static void Log_Even_CLICK_MISSION_STORY(bool mode, int level, int idMission);
};
