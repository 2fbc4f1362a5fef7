// The game's sounds, in the order of the clip table.
#pragma once

#include "foundation/data/named_enum.h"

NAMED_ENUM(Type_Sound, Music, Play, Click, Back, Win, Lose, End_Game, Collect_Coin, Boss_Attack, Boss_Die, Boss_Appear,
           Count_Down, Buy_Turret, Upgrade_Turret, Character_Run, Boss_Receive_Damage, Pop_Up, Male_Die, Female_Die,
           Vampire_Use_Skill_A, Turret_1, Turret_2, Turret_3, Alert, Meteor_Fall, Meteor_Explosion);
