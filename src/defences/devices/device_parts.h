// Small pieces that the templates of devices, bullets and golems share.
#pragma once

#include <string_view>

#include "foundation/prelude.h"

namespace Device_Parts {

// Art pixels, y up, as world units.
inline Vec2 Pixels(float x, float y) {
    return Vec2{x, y} / engine::kPixelsPerUnit;
}

// Each makes a child of `parent`.
SpriteRenderer& Add_Sprite(Object& parent, Sprite sprite, int order, Vec2 offset = {});
Rig& Add_Rig(Object& parent, std::string_view rig, std::string_view clip, int order, Vec2 offset = {});
// Hidden until it is shown or replayed.
Particles& Add_Effect(Object& parent, std::string_view effect, Vec2 offset = {});
// Points at `parent`'s tile from its right, or from its left when `is_From_Left`, with the fingertip `height` art
// pixels above the middle; by default in the tile's lower corner, beside the level's label and under the upgrade arrow.
void Add_Tutorial_Hand(Object& parent, bool is_From_Left, float height = -52);
void Add_Tutorial_Glow(Object& parent);

void Replay(Particles& effect);
// Takes away whatever `anchor` shows and, when on, plays `effect` there until it is taken away in turn.
void Show_Effect(Object& anchor, std::string_view effect, bool is_On);

// Sways the object to either side of where it stands, while it is shown.
void Bob(Object& object, Vec2 reach, float period);

// Something to be flown under the effects' bin, with a trail or none. Let it own its tweens, so that it lands and is
// destroyed whatever becomes of its sender.
Object& Launch(std::string_view picture, std::string_view trail, Vec2 from);
// A charm's heart. `arrived` is not called when `receiver` has gone.
void Send_Heart(Vec2 from, Component& receiver, Action arrived);

}  // namespace Device_Parts
