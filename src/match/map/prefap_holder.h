// One placement of a map's or a room's list: which tile goes where.
#pragma once

#include "foundation/data/match_types.h"
#include "foundation/prelude.h"

struct Prefap_Holder {
    Type_Map_Mode type_Map_Mode{};
    Type_Tile type_Tile = Type_Tile::None;
    Vec2 position;  // a door's is where it stands when shut
    // For a door: the side on which it waits while open, and the way it faces.
    Type_Direction type_Direction_Move_Door = Type_Direction::None;
    Type_Direction type_Direction_Door = Type_Direction::None;
};
