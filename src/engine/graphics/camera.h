#pragma once

#include "engine/scene/component.h"

namespace engine {

/// An orthographic view of the world, centred on its object. It follows a parent's position, but not its scale or
/// rotation. A "screen" point is in canvas pixels: the origin at the centre, y up.
class Camera : public Component {
public:
    static constexpr Color kDefaultBackground = Color::rgb(0x171433);

    Camera();

    /// The camera enabled last, which is the one that is drawn through; empty when there is none.
    static Ref<Camera> main();

    /// Half the height of the view, in world units, on a canvas of the shape that the screens are laid out on: a taller
    /// window shows more above and below at the same scale. At first, art is shown at its native size.
    float size() const { return size_; }
    void set_size(float half_height) { size_ = half_height; }
    Color background() const { return background_; }
    void set_background(Color color) { background_ = color; }

    Affine world_to_canvas() const;
    Vec2 world_to_screen(Vec2 point) const { return world_to_canvas() * point; }
    Vec2 screen_to_world(Vec2 point) const;
    /// The part of the world that is seen.
    Rect view() const;

private:
    void on_enable() override;
    void on_disable() override;

    float size_;
    Color background_ = kDefaultBackground;
};

}  // namespace engine
