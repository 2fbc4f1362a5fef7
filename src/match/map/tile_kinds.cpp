/*
 * Turns a tile kind and a theme into a dressed object, and picks sprites for the rest of the map's
 * scenery. Get_Pref_Tile returns a template that runs Dress when it is spawned, then stamps the
 * object with its kind and theme. Wall_Piece chooses a wall's kind from its neighbours, and
 * Dress_Wall turns that kind back into a sprite, so both depend on the order of kWallSprites.
 */
#include "match/map/tile_kinds.h"

#include <fmt/format.h>

#include "defences/devices/base_turret.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/components/tile_holder.h"
#include "foundation/tags.h"
#include "match/data_prefap_in_game.h"
#include "match/layers.h"

namespace {

constexpr Type_Tile kFirstWall = Type_Tile::Wall_Top;
// Must keep the order of the Type_Tile values from kFirstWall on, since the difference between the
// two is the index.
constexpr std::array<std::string_view, 12> kWallSprites{"wall-h",     "wall-v",     "wall-nw",    "wall-ne",
                                                        "wall-sw",    "wall-se",    "wall-t",     "wall-end-n",
                                                        "wall-end-e", "wall-end-s", "wall-end-w", "wall-post"};

void Dress_Wall(Object& object, Type_Map_Mode theme, Type_Tile tile) {
    object.set_name("Wall");
    object.set_tag(Tags::Collider_Line_Up);
    object.set_layer(Layer::Wall);
    object.add<SpriteRenderer>(Theme_Sprite(theme, kWallSprites.at(To_Int(tile) - To_Int(kFirstWall))), Order::kWall);
    object.add<Collider>(Collider::Box{{1, 1}});
}

void Dress_Decoration(Object& object, Type_Map_Mode theme, Type_Tile tile) {
    object.set_name("Decoration");
    // Decoration kinds repeat in blocks of props, flats and hangings, and the remainder finds the
    // place within a block. Sprites count from 1 in each group: index 7 in a group that starts at
    // 5 is number 3.
    const int index = (To_Int(tile) - To_Int(Type_Tile::Decoration_First)) % (kHangings.first + kHangings.count);
    const auto dress = [&](const Decoration_Group& group, int order) {
        object.add<SpriteRenderer>(Theme_Sprite(theme, fmt::format("{}-{}", group.id, index - group.first + 1)), order);
    };
    // Hangings are tested first, because their indices would pass the test for flats as well.
    if (index >= kHangings.first) return dress(kHangings, Order::kDecoration);
    // Figures pass in front of a prop and behind it.
    index >= kFlats.first ? dress(kFlats, Order::kFloorDecoration) : dress(kProps, Order::kFigure);
}

void Dress(Object& object, Type_Map_Mode theme, Type_Tile tile) {
    switch (tile) {
        case Type_Tile::Ground:
            Data_Prefap_In_Game::Get_Pref_Turret(Type_Turret::Ground)(object);
            break;
        case Type_Tile::Bed:
            Data_Prefap_In_Game::Get_Pref_Turret(Type_Turret::Bed)(object);
            break;
        case Type_Tile::Door:
            Data_Prefap_In_Game::Get_Pref_Turret(Type_Turret::Door)(object);
            break;
        case Type_Tile::Point_Restore_Health:
            object.set_name("Point_Restore_Health");
            object.add<SpriteRenderer>(engine::sprite("marks/healing-point"), Order::kBuildSlot);
            object.add<Particles>("healing_point");
            break;
        case Type_Tile::Ground_Empty:
            object.set_name("Ground_Empty");
            object.add<SpriteRenderer>(Theme_Sprite(theme, "corridor-1"), Order::kFloor);
            break;
        default:
            // A new kind without a case of its own lands here. Below Decoration_First it is taken
            // for a wall, and at() throws if it is not one of the twelve.
            tile >= Type_Tile::Decoration_First ? Dress_Decoration(object, theme, tile)
                                                : Dress_Wall(object, theme, tile);
    }
}

}  // namespace

Sprite Theme_Sprite(Type_Map_Mode theme, std::string_view id) {
    return engine::sprite(fmt::format("{}/{}", kMapThemes.at(To_Int(theme)).sheet, id));
}

Sprite Theme_Sprite(Type_Map_Mode theme, std::string_view id, int count, Cell cell) {
    return Theme_Sprite(theme, fmt::format("{}-{}", id, Variant_At(cell, count) + 1));
}

int Variant_At(Cell cell, int count) {
    // The cell is the seed, so a tile looks the same each time. The cast of y to 32 bits matters
    // for negative rows: a sign-extended -1 would fill the upper half and wipe out x.
    return engine::Random(static_cast<std::uint64_t>(cell.x) << 32 | static_cast<std::uint32_t>(cell.y))
        .range(0, count);
}

Type_Tile Wall_Piece(bool above, bool right, bool below, bool left) {
    // Places in kWallSprites.
    constexpr std::array kByNeighbours{11, 9, 10, 4, 7, 1, 2, 1, 8, 5, 0, 0, 3, 1, 6, 1};
    // The neighbours make a number from 0 to 15: walls to the right and below give 2 + 4 = 6,
    // whose entry 2 is wall-nw. Only right, below and left together (14) give the wall-t piece.
    return static_cast<Type_Tile>(To_Int(kFirstWall) + kByNeighbours[above | right << 1 | below << 2 | left << 3]);
}

engine::Template<Object> Data_Prefap_In_Game::Get_Pref_Tile(Type_Map_Mode theme, Type_Tile tile) {
    // An empty template tells the caller to build nothing.
    if (tile == Type_Tile::None) return {};
    return [theme, tile](Object& object) -> Object& {
        Dress(object, theme, tile);
        auto& holder = object.add<Tile_Holder>();
        holder.m_Type_Map_Mode = theme;
        holder.type_Tile = tile;
        return object;
    };
}
