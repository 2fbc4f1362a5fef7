// Where a room's door stands when shut, and where monsters stand to hit it. It holds whether or not there is a door.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/data/match_types.h"
#include "foundation/prelude.h"

struct Door_Spot {
    Vec2 position;
    Type_Direction facing = Type_Direction::None;  // out of the room
    Vec2 attack_Point;

    // The attack point moved a little along the door at random, so that monsters do not stand on each other.
    Vec2 Get_Position_Door_Attack(Type_Player type_Boss) const;
};
