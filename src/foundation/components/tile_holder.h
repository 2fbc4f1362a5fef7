// Says what a map tile is, so that a room laid out from tile objects can be read back as data.
#pragma once

#include "foundation/data/match_types.h"
#include "foundation/prelude.h"

class Tile_Holder : public Component {
public:
    Type_Tile Get_Type_Tile() const { return type_Tile; }
    Type_Direction Get_Type_Direction() const { return type_Direction_Move_Door; }

    Type_Map_Mode m_Type_Map_Mode = Type_Map_Mode::Default;
    Type_Tile type_Tile = Type_Tile::Ground;
    Type_Direction type_Direction_Move_Door = Type_Direction::None;
    Type_Direction type_Direction_Door = Type_Direction::None;
};
