// The modes, stages and outcomes of a match, its map, and what it announces.
#pragma once

#include "foundation/data/named_enum.h"

NAMED_ENUM(Type_Scene, Home, In_Game);

// Whether the human holds a room or plays the monster.
NAMED_ENUM(Type_Mode_Play, Player, Boss);

// Story is the main campaign; Story_Level is the told story with its dialogue and missions.
NAMED_ENUM(Type_Mode_Gameplay, Story, Challenge, Story_Level);

// Difficulty.
NAMED_ENUM(Type_Level, Easy, Normal, Hard, Very_Hard, Mad, Crazy);
inline constexpr auto kAllDifficulties = kEnumRange<Type_Level::Easy, Type_Level::Crazy>;

NAMED_ENUM(Type_Level_Play, Normal, Hard, Hard_4_Minutes);

NAMED_ENUM(Status_Loading_In_Game, Loading, Joining_Room, Wait_Other_player, Complete);

NAMED_ENUM(Status_Win_Lose, Player_Mode_Win_Kill_All_Vampire, Player_Mode_Win_Out_Of_Time, Player_Mode_Lose,
           Vampire_Mode_Win, Vampire_Mode_Lose, Player_Mode_Win_Causing_Dame);

NAMED_ENUM(Type_Map, Map_1, Map_2, Map_3, Map_4, Map_5, Map_6, Map_7, Map_8, Map_9, Map_10, Map_11, Map_12, Map_13,
           Map_14, Map_15, Map_16, Map_17, Map_18, Map_19, Map_20, Map_21, Map_22, Map_23, Map_24, Map_25, Map_26,
           Map_27, Map_28, Map_29, Map_30);

// A map's theme.
NAMED_ENUM(Type_Map_Mode, Default, Hell, Spooky_Forest, Medieval_Village, Greek_Mythlogy);

// Every value from Decoration_First to Decoration_Last is one of the theme's decorations.
NAMED_ENUM(Type_Tile, None = -1, Ground, Bed, Door, Wall_Top, Wall_Bottom, Wall_Left, Wall_Right, Wall_Top_Left,
           Wall_Top_Right, Wall_Bottom_Left, Wall_Bottom_Right, Corner_Top_Left, Corner_Top_Right, Corner_Bottom_Left,
           Corner_Bottom_Right, Point_Restore_Health, Ground_Empty, Decoration_First, Decoration_Last = 67);

NAMED_ENUM(Type_Direction, None, Top, Left, Right, Bottom, Top_Left, Bottom_Left, Top_Right, Bottom_Right, Left_Top,
           Left_Bottom, Right_Top, Right_Bottom);

NAMED_ENUM(Type_Mission_Tut, Mission_1, Mission_2, Mission_3, Mission_4, Mission_5, Mission_6, Mission_7);

NAMED_ENUM(Type_Alert, Vampire_Go_Hunt, Door_HP_Lower_50, Door_HP_Lower_30, Vampire_Use_Skill_A, Vampire_Use_Skill_B,
           Vampire_Use_Skill_C, Vampire_Use_Skill_J, Vampire_Use_Skill_K, Vampire_Has_Escaped, Vampire_Level_Up,
           Vampire_Use_Skill_N, Vampire_Use_Skill_M, Vampire_Use_Skill_P);

// The full-width banner.
NAMED_ENUM(Type_Alert_Boss, Monster_Is_Stronger, Monster_Level_Is_Higher, Monster_Spawn, Monster_Crazy);

NAMED_ENUM(Type_Notice_In_Game, No_Internet, Video_Not_Available, Not_Enough_Gem);
