#pragma once

#include <span>

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"

namespace engine {

class Widget;

/// The root of a tree of widgets, which it draws in tree order: later siblings over earlier ones. Its children are
/// measured in canvas pixels, of which a world unit holds `kPixelsPerUnit`.
///
/// A screen canvas covers the window whatever the camera does, and takes taps; the higher sorting order lies on top.
/// The world positions of objects under all screen canvases are in one space, whose origin is the middle of the screen.
/// A world canvas lies on the map among the sprites, by its sorting order, and takes no taps.
class Canvas final : public Drawable {
public:
    enum class Space { Screen, World };

    /// Makes an unscaled object (for a screen canvas, one at the origin) a canvas.
    static Canvas& build(Object& object, int sorting_order = 0, Space space = Space::Screen);
    Canvas() : Drawable(Role::Subtree) {}

    /// Between the world position of an object under a screen canvas, and canvas pixels.
    static Vec2 to_pixels(Vec2 position) { return position * kPixelsPerUnit; }
    static Vec2 from_pixels(Vec2 point) { return point / kPixelsPerUnit; }
    /// Between a point of the map and the world position that covers it under a screen canvas, through the main camera.
    static Vec2 from_map(Vec2 map_point);
    static Vec2 to_map(Vec2 position);

    /// The topmost widget at a canvas point that blocks taps. `assumed` counts as lying under the point.
    static Ref<Widget> hit_test(Vec2 point, Ref<Widget> assumed = {});
    /// The screen canvases that are shown, topmost first.
    static std::span<Canvas* const> on_screen_canvases();
    /// Gives the canvas the shape that a target of that size shows (`canvas_for`). Every screen canvas takes that size,
    /// and what is anchored to its edges moves with them.
    static void fit_to(Vec2 target_size);

    void draw(Painter& painter) const override;

private:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace engine
