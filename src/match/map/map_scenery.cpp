/*
 * Builds the part of a map that is only looked at, as three tile layers under one "Scenery" child:
 * floors, shadows and additive light. Build_Scenery walks the grid once, giving a cell its floor
 * by terrain and its shadows by the walls next to it, then lights lamps, windows and healing
 * points from the map's own placement list. The surroundings come last, and their ground sprite is
 * what the caller gets back. Build_Bed_Hint stands apart and animates the tutorial's pointer.
 */
#include "match/map/map_scenery.h"

#include "engine/graphics/sprite_renderer.h"
#include "match/layers.h"
#include "match/map/map_layout.h"
#include "match/map/map_surroundings.h"
#include "match/map/tile_layer.h"

namespace {

using Terrain = Map_Layout::Terrain;

// Variants are numbered from 1, so a theme's sheet needs vacant-1 to vacant-3 and corridor-1 to
// corridor-4.
constexpr int kRoomVariants = 3, kCorridorVariants = 4;

void Lay_Carpet(Tile_Layer& floor, const Map_Layout& layout, Cell cell) {
    constexpr std::pair<Cell, std::string_view> kHems[] = {{{0, 1}, "furnishings/hem-n"},
                                                           {{1, 0}, "furnishings/hem-e"},
                                                           {{0, -1}, "furnishings/hem-s"},
                                                           {{-1, 0}, "furnishings/hem-w"}};
    const Color dye = kMapThemes.at(To_Int(layout.theme)).carpet;
    // The two sprites alternate like a chessboard: (4, 3) adds up to 7 and takes carpet-2, (5, 3)
    // takes carpet-1.
    floor.Add(engine::sprite((cell.x + cell.y) % 2 == 0 ? "furnishings/carpet-1" : "furnishings/carpet-2"), cell, dye);
    for (const auto& [side, hem] : kHems) {
        // At gives Outside beyond the grid, so carpet on the map's edge is hemmed there too.
        if (layout.At(cell + side) != Terrain::Carpet) floor.Add(engine::sprite(hem), cell, dye);
    }
}

void Lay_Floor(Tile_Layer& floor, const Map_Layout& layout, Cell cell) {
    switch (layout.At(cell)) {
        case Terrain::Room:
            return floor.Add(Theme_Sprite(layout.theme, "vacant", kRoomVariants, cell), cell);
        case Terrain::Corridor:
            return floor.Add(Theme_Sprite(layout.theme, "corridor", kCorridorVariants, cell), cell);
        case Terrain::Doorway:
            return floor.Add(Theme_Sprite(layout.theme, "threshold"), cell);
        case Terrain::Carpet:
            return Lay_Carpet(floor, layout, cell);
        case Terrain::Outside:
        case Terrain::Wall:
            return;
    }
}

// Light comes from the top left.
void Cast_Shadows(Tile_Layer& shadows, const Map_Layout& layout, Cell cell) {
    if (layout.Is_Wall(cell)) return;
    if (layout.Is_Wall(cell + Cell{0, 1})) shadows.Add(engine::sprite("marks/wall-shadow"), cell);
    if (layout.Is_Wall(cell - Cell{1, 0})) shadows.Add(engine::sprite("furnishings/side-shadow"), cell);
}

void Cast_Light(Tile_Layer& light, const Prefap_Holder& source) {
    // Light from a lamp or window falls one tile below it, while a healing point glows where it
    // stands.
    const Vec2 below = source.position - Vec2{0, 1};
    if (source.type_Tile == kLamp) light.Add(engine::sprite("furnishings/lamp-pool"), below);
    if (source.type_Tile == kWindow) light.Add(engine::sprite("furnishings/moonbeam"), below);
    if (source.type_Tile == Type_Tile::Point_Restore_Health)
        light.Add(engine::sprite("marks/glow-danger"), source.position, {.a = 0.5f}, {2, 2});
}

}  // namespace

SpriteRenderer& Build_Scenery(Object& map, const Map_Layout& layout) {
    Object& scenery = map.add_child("Scenery");
    auto& floor = scenery.add<Tile_Layer>(Order::kFloor);
    auto& shadows = scenery.add<Tile_Layer>(Order::kFloorShadow);
    auto& light = scenery.add<Tile_Layer>(Order::kLamplight, engine::Blend::Additive);
    for (const Cell& cell : layout.All_Cells()) {
        Lay_Floor(floor, layout, cell);
        Cast_Shadows(shadows, layout, cell);
    }
    // The lobby can lie between tiles: (5.4, 3) is tested as tile (5, 3), but the crest is laid at
    // (5.4, 3).
    if (layout.At(glm::round(layout.Lobby())) == Terrain::Carpet)
        floor.Add(engine::sprite("furnishings/crest"), layout.Lobby());
    for (const Prefap_Holder& placement : layout.list_Prefap_Holder) Cast_Light(light, placement);
    return Build_Surroundings(map, layout);
}

void Build_Bed_Hint(Object& hint) {
    constexpr float kBeatSeconds = 0.5f;
    Object& glow = hint.add_child("Glow");
    glow.add<SpriteRenderer>(engine::sprite("marks/glow-warm"), Order::kLamplight).set_blend(engine::Blend::Additive);
    glow.set_scale(1.2f);
    // Yoyo plays each half-second beat backwards again, so a full pulse takes one second. The
    // pointer below shares beat and easing, and so rises as the glow swells.
    tween::scale(hint, glow, 1.6f, kBeatSeconds).ease(Ease::InOutSine).loops(engine::kForever, engine::Loop::Yoyo);

    Object& pointer = hint.add_child("Pointer", {0, 0.8f});
    pointer.add<SpriteRenderer>(engine::sprite("marks/player"), Order::kMarker);
    pointer.set_scale(1.3f);
    tween::move_local_y(hint, pointer, 1.05f, kBeatSeconds)
        .ease(Ease::InOutSine)
        .loops(engine::kForever, engine::Loop::Yoyo);
}
