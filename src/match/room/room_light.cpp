/*
 * Draws a lit version of a room in tile layers of its own and fades it in and out by their alpha.
 * Build fills the layers from the room's layout and leaves them invisible; Set_Lit then starts a
 * fade whose every step passes through Set_Brightness. That method stores the value it applies, so
 * a fade that interrupts another continues from the brightness reached.
 */
#include "match/room/room_light.h"

#include "match/layers.h"
#include "match/map/map_layout.h"
#include "match/map/tile_layer.h"

namespace {

constexpr int kFloorVariants = 3;
constexpr float kLightingSeconds = 0.6f, kDimmingSeconds = 1.5f;

Sprite Spill_Through(Type_Direction facing) {
    if (facing == Type_Direction::Top) return engine::sprite("furnishings/spill-n");
    if (facing == Type_Direction::Bottom) return engine::sprite("furnishings/spill-s");
    return engine::sprite(facing == Type_Direction::Left ? "furnishings/spill-w" : "furnishings/spill-e");
}

}  // namespace

Room_Light& Room_Light::Build(Object& object, const Room_Layout& layout) {
    auto& floor = object.add<Tile_Layer>(Order::kLitFloor);
    for (const Cell& cell : layout.floor) floor.Add(Theme_Sprite(layout.theme, "room", kFloorVariants, cell), cell);
    // Only the player's own bed gets the rug, so that their room stands out among the lit ones.
    auto& rug = object.add<Tile_Layer>(Order::kLitFloor);
    rug.Add(engine::sprite("furnishings/rug"), layout.bed);

    auto& walls = object.add<Tile_Layer>(Order::kLitWall);
    for (const Cell& cell : layout.wall_Faces) walls.Add(Theme_Sprite(layout.theme, "face-lit"), cell);

    auto& spill = object.add<Tile_Layer>(Order::kLamplight, engine::Blend::Additive);
    spill.Add(Spill_Through(layout.door.facing), layout.door.position);

    auto& self = object.add<Room_Light>();
    // The rug stays out of this list because its alpha also depends on whose room it is.
    self.m_Layers = {floor, walls, spill};
    self.m_Rug = rug;
    // Comes after the layers and the rug are stored, since it dereferences them.
    self.Set_Brightness(0);
    return self;
}

void Room_Light::Set_Lit(bool is_Lit, bool is_Own) {
    m_Is_Own = is_Lit && is_Own;
    // The old fade must stop first, or two would write the brightness in turn.
    m_Fade.kill();
    // In real time, because taking a bed may open a popup that stops the game.
    m_Fade = tween::value(*this, m_Brightness, is_Lit ? 1 : 0, is_Lit ? kLightingSeconds : kDimmingSeconds,
                          [this](float brightness) { Set_Brightness(brightness); })
                 .real_time();
}

void Room_Light::Set_Brightness(float brightness) {
    m_Brightness = brightness;
    for (const Ref<Tile_Layer>& layer : m_Layers) layer->set_alpha(brightness);
    m_Rug->set_alpha(m_Is_Own ? brightness : 0);
}
