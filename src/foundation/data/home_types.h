// The currencies, shop goods, quests and profile unlocks of the home scene.
#pragma once

#include "foundation/data/named_enum.h"

// Coin means gems and Money means blood; Card is a character's cards.
NAMED_ENUM(Type_Money, Coin, Money, Card, Daily_Gift);

NAMED_ENUM(Type_Reward, Coin, Money);

// The panel that opened another, for the way back.
NAMED_ENUM(From_UI, UI_Home, UI_Skill_Tree, UI_Shop, None = 9999);

// NONE is the first tab: chests, gems and blood.
NAMED_ENUM(Type_Tab_Shop_Update_V070, NONE, ITEM, Total = 100);

NAMED_ENUM(Type_Pack, Pack_Free_Gem = 12);

// Normal is not owned; Selected is equipped.
NAMED_ENUM(Status_Item_Shop_Character, Normal, Bought, Selected, Select);

NAMED_ENUM(Type_Chest_Rank, Common_Chest, Rare_Chest, Legendary_Chest);

NAMED_ENUM(Type_Key_Chest_Rank, Common_Key_Chest, Rare_Key_Chest, Legendary_Key_Chest);

// One of the day's three quest slots.
NAMED_ENUM(Type_Mission_Daily, Mission_1, Mission_2, Mission_3, None);

NAMED_ENUM(Type_Quest_Daily, Survive_1_Night, Survive_2_Night, Survive_3_Night, Kill_1_Monster, Kill_2_Monster,
           Kill_3_Monster, Upgrade_Door_LV_8, Upgrade_Bed_LV_8, Energy_Tower_LV_3, Kill_All_Monster,
           Win_And_No_Build_Repair_Station, Win_And_No_Build_Turret, Win_And_No_Use_Fix_Door_Now, Win_And_Use_Character,
           Build_1_Of_2_Turret);

NAMED_ENUM(Type_Condition_Quest, Win, Use_Character, Build, Upgrade, No_Build_Repair_Station, No_Build_Turret,
           No_Use_Fix_Door_Now, Kill_Monster, Kill_All_Monster);

// How an avatar is unlocked.
NAMED_ENUM(Type_Condition_Unlock_User_Info, FIRST, KILL, LEVEL, UNLOCK, Misson, LAST);

NAMED_ENUM(Type_Condition_Title_User_Info, FIRST, Complete_Story_1, Reach_LV_20, Kill_10_Boss, Build_ALL_Turret,
           Complete_Challenge_Mode, Win_By_Kill_All_The_Monster, Kill_20_Boss, Win_Without_Causing_Damage,
           Complete_Normal_Mode, Reach_LV_50, Kill_50_Boss, Kill_All_The_Monster_Type, Own_All_Character, Reach_LV_100,
           Kill_100_Boss, NewBie, LAST);
