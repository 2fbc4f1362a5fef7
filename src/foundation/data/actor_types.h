// Who takes part in a night: player slots, characters, monsters and golems.
#pragma once

#include "foundation/data/named_enum.h"

// A player slot (0 to 7) or a monster kind (from 100).
NAMED_ENUM(Type_Player, None = -1, Player_1, Player_2, Player_3, Player_4, Player_5, Player_6, Player_7, Player_8,
           Boss_Dracula = 100, Boss_Succubus, Boss_Baital_Vampire, Boss_Were_Wolf, Boss_Minotaurus, Boss_Medusa,
           Goblin_Melee_Normal_Boss, Goblin_wizard_Normal_Boss, Goblin_Armor_Normal_Boss, Bugbear_Butler_Mini_Boss,
           Crazy_Bugbear_Mini_Boss, Bat_Summoned_Boss_Of_Dracula);
inline constexpr auto kAllPlayerSlots = kEnumRange<Type_Player::Player_1, Type_Player::Player_8>;
// Is_Monster and Monster_Index take their limits from this range, so a kind added after the last
// one needs the end moved too.
inline constexpr auto kAllMonsters = kEnumRange<Type_Player::Boss_Dracula, Type_Player::Bat_Summoned_Boss_Of_Dracula>;

// Compares values, which works because the kinds run without a gap from 100 to 111.
constexpr bool Is_Monster(Type_Player type) {
    return type >= kAllMonsters.front() && type <= kAllMonsters.back();
}

// The row of a monster kind in the per-monster tables; anything else reads row 0.
constexpr int Monster_Index(Type_Player type) {
    // Boss_Medusa is 105 and gives row 5. Player_3 gives row 0, the same as Boss_Dracula, so a
    // caller that must tell them apart asks Is_Monster first.
    return Is_Monster(type) ? To_Int(type) - To_Int(kAllMonsters.front()) : 0;
}

// Total is 16, the number of characters, as long as they count up from 0 without gaps and stand
// before it.
NAMED_ENUM(Type_Character, Student, Miner, Repairer, Manager, Vampire_Hunter, Scientist, Zues, Robot_Cyborg, Priest,
           Witch, Calida, Eilif, Raven, Sami, Onslaught, Safeguard, Total, None = 9999);
// Ends at Safeguard, so a loop over it does not meet Total or None.
inline constexpr auto kAllCharacters = kEnumRange<Type_Character::Student, Type_Character::Safeguard>;

NAMED_ENUM(Type_Rank_Character, Common, Uncommon, Rare, Epic, Legendary, Total, None = 9999);
inline constexpr auto kAllRanks = kEnumRange<Type_Rank_Character::Common, Type_Rank_Character::Legendary>;

// First and Last are bounds, not icons: they are -1 and 33, with the icons from 0 to 32 between
// them.
NAMED_ENUM(TypeSkillIcon, First = -1, Student1, Scientist1, Scientist2, Miner1, Miner2, Priest1, Priest2, Mechanic1,
           Mechanic2, AdvanceRobot1, AdvanceRobot2, BossManager1, BossManager2, DevilHunter1, DevilHunter2, Zeus1,
           Zeus2, Witch1, Witch2, Raven1, Raven2, Sami1, Sami2, SafeGuard1, SafeGuard2, Onslaught1, Onslaught2, Eilif1,
           Eilif2, Eilif3, Calida1, Calida2, Calida3, Last);

NAMED_ENUM(Type_Golem, Golem_Fire, Golem_Tree);

NAMED_ENUM(Type_Skill_Boss, Skill_A, Skill_B, Skill_C, Skill_D, Skill_E, Skill_F, Skill_G, Skill_H, Skill_I, Skill_J,
           Skill_K, Skill_L, Skill_M, Skill_N, Skill_O, Skill_P);
inline constexpr auto kAllMonsterSkills = kEnumRange<Type_Skill_Boss::Skill_A, Type_Skill_Boss::Skill_P>;

NAMED_ENUM(Type_AI_Boss, Normal, AI_ATK, Line_Up);

NAMED_ENUM(Type_Animation, None = -1, Idle, Attack, Die, Run, Move, Attack2, Attack_SKill_C, Attack_3, Attack_Skill_P,
           Shop);
