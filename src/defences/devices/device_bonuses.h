// What the save adds to a device: the character's stars and rank, and the perks. They are always the human's, also for
// a computer owner.
#pragma once

#include <span>

#include "foundation/data/actor_types.h"
#include "foundation/data/perk_types.h"

namespace Device_Bonuses {

// Both double with each level, and are rounded to hundredths.
float Get_Door_Health(Type_Character character, bool is_AI, int level);
float Get_Turret_Damage(Type_Character character, bool is_AI, int level);

bool Has_Perk(Type_Skill_Tree perk);
bool Has_Perk(Type_Skill_Tree_Gem perk);

struct Perk_Factor {
    Type_Skill_Tree perk;
    float factor;
};
// The factor of the first perk that is unlocked, or 1.
float Get_Factor(std::span<const Perk_Factor> best_First);

}  // namespace Device_Bonuses
