/*
 * Draws a sprite at its own size, or sliced or tiled into a set one, mirrored by a scale of -1.
 * box() gives the unflipped rectangle in art pixels, on which drawing and both kinds of bounds
 * rest. Setters that change the covered area call bounds_changed(), and a new one of that kind has
 * to do the same.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/scene/object.h"

namespace engine {

SpriteRenderer::SpriteRenderer(Sprite sprite, int sorting_order) : sprite_(sprite) {
    set_sorting_order(sorting_order);
}

void SpriteRenderer::set_sprite(Sprite sprite) {
    sprite_ = sprite;
    bounds_changed();
}

void SpriteRenderer::set_flip_x(bool flip) {
    flip_.x = flip ? -1 : 1;
    bounds_changed();
}

void SpriteRenderer::set_flip_y(bool flip) {
    flip_.y = flip ? -1 : 1;
    bounds_changed();
}

void SpriteRenderer::set_size(Vec2 units) {
    size_ = units * kPixelsPerUnit;
    bounds_changed();
}

Rect SpriteRenderer::world_bounds() const {
    // The object's transform works in world units, so art pixels are divided down here;
    // local_bounds() leaves them as they are.
    return (object().world_transform() * Affine::from({}, 0, flip_ / kPixelsPerUnit)).bounds(box());
}

void SpriteRenderer::draw(Painter& painter) const {
    const Painter::Scope scope(painter);
    if (flip_x() || flip_y()) painter.set_transform(painter.transform() * Affine::from({}, 0, flip_));
    Paint look = paint();
    look.blend = blend_;
    if (!size_) {
        painter.draw(sprite_, look);
    } else if (fit_ == Fit::Tiled) {
        painter.draw_tiled(sprite_, box(), look);
    } else {
        painter.draw_sliced(sprite_, box(), look);
    }
}

std::optional<Rect> SpriteRenderer::local_bounds() const {
    return Affine::from({}, 0, flip_).bounds(box());
}

// A sprite 100 wide with its pivot at the left edge has its centre at 50, half its width. Set to
// 200 wide, the centre moves to 100 and the box runs from 0 to 200. An empty sprite has no size to
// divide by, so its box is centred on the object.
Rect SpriteRenderer::box() const {
    const Rect native = sprite_.bounds();
    if (!size_) return native;
    // The pivot keeps its place in proportion.
    return Rect::around(sprite_ ? native.center() / native.size() * *size_ : Vec2{}, *size_);
}

}  // namespace engine
