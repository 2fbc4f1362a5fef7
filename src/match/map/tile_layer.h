// Many sprites that never move, drawn in one turn: a floor, its shadows or its light.
#pragma once

#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"
#include "foundation/prelude.h"

class Tile_Layer : public engine::Drawable {
public:
    explicit Tile_Layer(int sorting_Order, engine::Blend blend = engine::Blend::Normal);

    // `place` is in tiles. Later ones are drawn over earlier ones.
    void Add(Sprite sprite, Vec2 place, Color tint = {}, Vec2 scale = {1, 1});

    void draw(engine::Painter& painter) const override;
    std::optional<engine::Rect> local_bounds() const override { return m_Bounds; }

private:
    struct Tile {
        Sprite sprite;
        engine::Rect box;  // in art pixels
        Color tint;
    };

    std::vector<Tile> m_Tiles;
    std::optional<engine::Rect> m_Bounds;
    engine::Blend m_Blend;
};
