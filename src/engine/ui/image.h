#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite, or a plain colour, in a widget's rectangle. It can show only a part of itself, as a bar or a dial.
class Image final : public Graphic {
public:
    enum class Mode {
        Fit,      ///< As large as fits without distortion; a nine-slice sprite covers the rectangle.
        Stretch,  ///< Covers the rectangle.
        Capsule,  ///< Nine-sliced with borders that scale with the height, so that round ends stay round.
        Tiled,
        Solid,  ///< The colour alone.
    };
    /// Bars fill from the left or the bottom, and dials from the top.
    enum class Fill { Horizontal, Vertical, Clockwise, CounterClockwise };

    explicit Image(Sprite sprite = {}, Mode mode = Mode::Fit) : sprite_(sprite), mode_(mode) {}

    Sprite sprite() const { return sprite_; }
    void set_sprite(Sprite sprite) { sprite_ = sprite; }
    void set_mode(Mode mode) { mode_ = mode; }
    void set_blend(Blend blend) { blend_ = blend; }
    void set_native_size() { widget().resize(sprite_.size()); }

    /// The share that is shown, from 0 to 1.
    float fill() const { return fill_; }
    void set_fill(float amount) { fill_ = amount > 0 ? std::min(amount, 1.f) : 0; }
    void set_fill_method(Fill method) { fill_method_ = method; }

    void draw(Painter& painter) const override;

private:
    bool is_sliced() const { return sprite_.is_sliced() && mode_ != Mode::Tiled; }
    Rect picture_box() const;
    void draw_whole(Painter& painter, const Rect& box, const Paint& paint) const;
    void draw_bar(Painter& painter, Rect box, const Paint& paint) const;
    void draw_dial(Painter& painter, const Rect& box, const Paint& paint) const;

    Sprite sprite_;
    Mode mode_;
    Blend blend_ = Blend::Normal;
    Fill fill_method_ = Fill::Horizontal;
    float fill_ = 1;
};

}  // namespace engine
