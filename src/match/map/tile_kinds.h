// What the numbers of Type_Tile stand for among the walls and decorations, and what each theme looks like.
#pragma once

#include <array>
#include <string_view>

#include "foundation/data/match_types.h"
#include "foundation/prelude.h"

// The centre of a tile.
using Cell = glm::ivec2;

struct Map_Theme {
    std::string_view sheet;  // also its name in a map file
    Color background;
    Color carpet;
};

// By Type_Map_Mode.
inline constexpr std::array<Map_Theme, 5> kMapThemes{{
    {"inn", Color::rgb(0x1E1D45), Color::rgb(0xA8509C)},
    {"hell", Color::rgb(0x2B1526), Color::rgb(0xB8403F)},
    {"forest", Color::rgb(0x132C31), Color::rgb(0x5E8A5A)},
    {"village", Color::rgb(0x1E2E39), Color::rgb(0xA8584A)},
    {"temple", Color::rgb(0x172A5C), Color::rgb(0x4F86C0)},
}};

Sprite Theme_Sprite(Type_Map_Mode theme, std::string_view id);
// One of "<id>-1" to "<id>-<count>", always the same one for a cell.
Sprite Theme_Sprite(Type_Map_Mode theme, std::string_view id, int count, Cell cell);

// A number from 0 up to but not including `count` that looks random from cell to cell and never changes.
int Variant_At(Cell cell, int count);

// The piece that joins a wall to the walls beside it.
Type_Tile Wall_Piece(bool above, bool right, bool below, bool left);

// Every theme has the same run of decorations, and it repeats up to Decoration_Last.
struct Decoration_Group {
    std::string_view id;
    int first;
    int count;

    constexpr Type_Tile operator[](int index) const {
        return static_cast<Type_Tile>(To_Int(Type_Tile::Decoration_First) + first + index);
    }
};
inline constexpr Decoration_Group kProps{"prop", 0, 7};      // stand on a floor
inline constexpr Decoration_Group kFlats{"flat", 7, 3};      // lie on one
inline constexpr Decoration_Group kHangings{"hang", 10, 4};  // hang on a wall's face
inline constexpr Type_Tile kLamp = kHangings[0];
inline constexpr Type_Tile kWindow = kHangings[1];
