/*
 * Keeps sprites with boxes worked out once, as each is added, so that drawing only skips those out
 * of sight and paints the rest in the order they came.
 */
#include "match/map/tile_layer.h"

#include "engine/graphics/painter.h"

Tile_Layer::Tile_Layer(int sorting_Order, engine::Blend blend) : m_Blend(blend) {
    set_sorting_order(sorting_Order);
}

void Tile_Layer::Add(Sprite sprite, Vec2 place, Color tint, Vec2 scale) {
    const engine::Rect box = engine::Affine::from(place * engine::kPixelsPerUnit, 0, scale).bounds(sprite.bounds());
    m_Tiles.push_back({sprite, box, tint});
    // The first box stands alone, as joining it to an empty rectangle would stretch the bounds to
    // the origin.
    m_Bounds = m_Bounds ? engine::Rect{glm::min(m_Bounds->min, box.min), glm::max(m_Bounds->max, box.max)} : box;
    bounds_changed();
}

void Tile_Layer::draw(engine::Painter& painter) const {
    if (alpha() <= 0) return;
    for (const Tile& tile : m_Tiles) {
        if (painter.is_visible(tile.box)) painter.draw(tile.sprite, tile.box, {tile.tint * color(), m_Blend});
    }
}
