// The perks of the two tracks of the skill tree. The names are saved keys; the tables' texts give the real effects.
#pragma once

#include "foundation/data/named_enum.h"

// The number in a name is not the value: Skill_1 is 0 and Skill_32 is 31. Numbers also repeat, as
// in Skill_15_Turret_Add_Max_2 (14) and Skill_15_Skill_2_Student (32), so only the full name
// identifies a perk. Respelling a name, even an odd one, changes its saved key.
NAMED_ENUM(Type_Skill_Tree, Skill_1_Hp_Door_10_Per, Skill_2_Damage_5_Per, Skill_3_Speed_Atk_5_Per,
           Skill_4_Turret_Add_Max_2, Skill_5_Speed_Attack_Turret_Peratation_10_Per, Skill_6_Repair_Station_Add_Max_2,
           Skill_7_Turret_Peratation_Add_Max_2, Skill_8_Hp_Door_15_Per, Skill_9_Energy_Tower_Add_1,
           Skill_10_Damage_15_Per, Skill_11_Speed_Atk_15_Per, Skill_12_Hp_Door_20_Per, Skill_13_Turret_Add_Max_2,
           Skill_14_Mirror_Skill_10_Per, Skill_15_Turret_Add_Max_2, Skill_16_Turret_Peratation_Add_Max_2,
           Skill_17_Garlic_Skill_1_Per, Skill_18_Trap_Skill_50_Per, Skill_19_Damage_20_Per, Skill_20_Speed_Atk_20_Per,
           Skill_21_Speed_Attack_Turret_Peratation_50_Pe, Skill_22_ATM_Add_1, Skill_23_Turret_Add_Max_2,
           Skill_24_Damage_25_Per, Skill_25_Speed_Atk_25_Per, Skill_26_Hp_Door_25_Per, Skill_27_Air_Conditioner_20_Per,
           Skill_28_Cross_Add_3s, Skill_29_Damage_40_Per, Skill_30_Speed_Atk_40_Per, Skill_31_Hp_Door_40_Per,
           Skill_32_Speed_Attack_Turret_Peratation_75_Per, Skill_15_Skill_2_Student, Skill_22_Skill_2_Vampire_Hunter,
           Skill_23_Skill_2_Repairer, Skill_100_Excaption, SKill_None);

// SKill_None is 7, not 0, so a zero-initialised variable means Skill_1_Get_1_Random_Turret; set
// SKill_None explicitly for no perk.
NAMED_ENUM(Type_Skill_Tree_Gem, Skill_1_Get_1_Random_Turret, Skill_2_Critical_Damage_10_Per, Skill_3_Holy_Water_15_Per,
           Skill_4_Get_2_Random_Turret, Skill_5_Critical_Damage_20_Per, Skill_6_Upgrade_Free,
           Skill_7_Lose_10_Per_Door_Add_10_Per_Damage, SKill_None);

// The value is the key into m_All_Icon_Skill_Tree, so a member inserted in the middle shifts the
// icons after it. Some Skill_2 members are shown as a character's portrait instead; a new one
// needs a case in Portrayed_Character for that.
NAMED_ENUM(Type_Icon_Skill_Tree, Door, Increase_Damage, Increase_Speed, Repair_Station, Energy_Tower, Turret, Mirror,
           Random_Turret, Critical_Damage, Skill_2_Student, Garlic, Skill_2_Scientist, Trap, ATM, Skill_2_Miner,
           Skill_2_Vampire_Hunter, Skill_2_Repairer, Air_Conditioner, Skill_2_Manager, Cross,
           Lose_10_Per_Door_Add_10_Per_Damage, Holy_Water, Upgrade_Free, Skill_2_Eilif, Skill_1_Safeguard,
           Turret_Penetation);
