// All that a turret tells a bullet at its launch.
#pragma once

#include <cstdint>

#include "foundation/data/actor_types.h"
#include "foundation/data/device_types.h"
#include "foundation/prelude.h"

class Base_Boss;

struct Model_Shot {
    std::uint64_t id_Turret = 0;
    bool is_From_Player = false;  // the turret is the human's
    Type_Character type_Character = Type_Character::None;
    Type_Turret type_Turret = Type_Turret::Turret;
    int level = 0;
    Ref<Base_Boss> boss;
    float speed = 0;  // units a second
    float damage = 0;
    float penetration = 0;       // the fraction of armour that a piercing bolt removes
    int critical_Threshold = 0;  // a roll of 1 to 98 below it doubles the damage
    Type_Bullet_Skill type_Bullet_Skill = Type_Bullet_Skill::None;
};
