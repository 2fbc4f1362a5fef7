#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// Shows a sprite with its pivot on the object.
class SpriteRenderer : public Drawable {
public:
    /// How the sprite fills a size other than its own. One that has no borders is simply stretched when sliced.
    enum class Fit : std::uint8_t { Sliced, Tiled };

    explicit SpriteRenderer(Sprite sprite = {}, int sorting_order = 0);

    Sprite sprite() const { return sprite_; }
    void set_sprite(Sprite sprite);
    bool flip_x() const { return flip_.x < 0; }
    void set_flip_x(bool flip);
    bool flip_y() const { return flip_.y < 0; }
    void set_flip_y(bool flip);
    void set_blend(Blend blend) { blend_ = blend; }

    /// In world units, before the object's scale: the sprite's own size until another is set.
    Vec2 size() const { return box().size() / kPixelsPerUnit; }
    void set_size(Vec2 units);
    void set_fit(Fit fit) { fit_ = fit; }
    /// The upright rectangle that it covers in the world. With a size, it has one even without a sprite.
    Rect world_bounds() const;

    void draw(Painter& painter) const override;
    std::optional<Rect> local_bounds() const override;

private:
    Rect box() const;

    Sprite sprite_;
    std::optional<Vec2> size_;  ///< In art pixels.
    Vec2 flip_{1, 1};
    Fit fit_ = Fit::Sliced;
    Blend blend_ = Blend::Normal;
};

}  // namespace engine
