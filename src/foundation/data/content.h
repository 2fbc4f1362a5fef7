// Every table of the game, read once from assets/data/ and constant from then on.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "foundation/data/content_problems.h"
#include "foundation/data/data_ai_character.h"
#include "foundation/data/data_alert.h"
#include "foundation/data/data_daily_quest.h"
#include "foundation/data/data_effect.h"
#include "foundation/data/data_info_boss.h"
#include "foundation/data/data_info_character.h"
#include "foundation/data/data_info_chest.h"
#include "foundation/data/data_info_level.h"
#include "foundation/data/data_info_turret.h"
#include "foundation/data/data_info_user.h"
#include "foundation/data/data_reward_gift_in_game.h"
#include "foundation/data/data_shop.h"
#include "foundation/data/data_skeleton_asset.h"
#include "foundation/data/data_skill_tree.h"
#include "foundation/data/data_sprite_home.h"
#include "foundation/data/data_sprite_in_game.h"
#include "foundation/data/data_story.h"

struct Content {
    // Reads the application's own tables.
    Content();
    // Reads the tables of a folder. Whatever is wrong with them ends up in `problems`; nothing is thrown.
    explicit Content(const std::filesystem::path& folder);
    // The build menu points into the device table.
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    Content_Problems problems;

    // Nights
    Data_Info_Level_Manager main_Levels, challenge_Levels, story_Levels;
    std::vector<engine::Color> difficulty_Colors;
    SODataStoryDialogue story_Dialogue;
    Data_Level_Mission level_Missions;
    Data_Story_Mission story_Missions;
    Data_Alert alerts;
    Data_Mission_Tut tutorial_Missions;

    // Figures
    Data_Info_Character_Manager characters;
    Data_Type_Rank_Character_Manager ranks;
    Data_Info_Boss_Manager monsters;
    Data_Info_Home_Boss_Manager home_Monsters;
    Data_Skill_Boss_Manager monster_Skills;
    Data_AI_Character_Manager build_Plans;
    Data_Max_Turret_Can_Build turret_Caps;
    std::vector<std::string> computer_Names;
    // The names a new profile draws from. None when their file could not be read.
    std::optional<std::vector<std::string>> player_Names;

    // Devices and gifts
    Data_Info_Turret_Manager devices;
    Data_Tab_Buy_Turret_Manager build_Tabs;
    Data_Reward_Gift_in_Game free_Device_Choice, video_Device_Choice, early_Gift, late_Gift, computer_Gift;

    // Progress and shop
    Data_Daily_Quest_Manager quests;
    Data_Skill_Tree_Manager perks;
    Data_Skill_Tree_Gem_Manager gem_Perks;
    Data_Info_Chest_Manager chests;
    Data_Info_Key_Chest_Manager keys;
    Data_Shop shop;
    Data_Item_Support_Manager boosters;
    Data_Item_Shop_Turret_Manager shop_Devices;
    Data_Free_Rewards free_Rewards;
    Data_Info_User_Icon avatars;
    Data_Info_User_Title titles;

    // Looks
    Data_Sprite_Home home_Sprites;
    Data_Sprite_In_Game match_Sprites;
    Data_Ratio ratios;
    Data_Icon_Skill_Character skill_Icons;
    // The second skill's button for the Student, Vampire_Hunter, Repairer, Eilif and Safeguard, in that order.
    std::vector<engine::Sprite> skill_2_Icons;
    std::vector<engine::Color> monster_Tints;  // at rest, then enraged
    Data_Skeleton_Asset skeletons;
    Data_Anim_Spine tower_Rigs;
    Data_Effect effects;

    const Data_Info_Level_Manager& Get_Levels(Type_Mode_Gameplay mode) const;
};

// The application's tables, read at the first call.
const Content& content();
