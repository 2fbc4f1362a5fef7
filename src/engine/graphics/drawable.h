#pragma once

#include <cstdint>
#include <optional>

#include "engine/graphics/paint.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// The base of all that is seen. In the world a drawable takes its turn by sorting order, then depth; under a canvas
/// the canvas draws it, in tree order.
class Drawable : public Component {
public:
    enum class Role : std::uint8_t {
        Figure,   ///< Drawn in the world, unless it is under a canvas.
        Widget,   ///< Only ever drawn by a canvas.
        Subtree,  ///< A canvas: it draws all that is on its object and below, and takes one turn for the lot.
    };

    static constexpr float kFlashSeconds = 0.08f;

    explicit Drawable(Role role = Role::Figure) : role_(role) {}

    /// Draws about its own origin, in art pixels with y up. The caller has set the painter's transform.
    virtual void draw(Painter& painter) const = 0;
    /// All that `draw` can cover, so that it is skipped when out of view; without it, it is never skipped. The answer
    /// is kept until `bounds_changed` is called.
    virtual std::optional<Rect> local_bounds() const { return std::nullopt; }

    Role role() const { return role_; }
    int sorting_order() const { return sorting_order_; }
    void set_sorting_order(int order) { sorting_order_ = order; }
    /// What is on the screen is drawn after the world and does not follow the camera: its view starts as the canvas.
    bool on_screen() const { return on_screen_; }
    void set_on_screen(bool on_screen);

    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void set_alpha(float alpha) { color_.a = alpha; }
    /// Turns white for a moment, as on a hit.
    void flash();

    // A subclass that overrides one of these calls it too.
    void on_enable() override;
    void on_disable() override;
    void on_moved() override { bounds_changed(); }
    void on_parent_changed() override;

protected:
    /// The colour and the flash of this moment.
    Paint paint() const;
    void bounds_changed();

private:
    friend class Stage;

    static constexpr int kOffStage = -1;

    Color color_;
    int sorting_order_ = 0;
    int stage_slot_ = kOffStage;
    std::int64_t flash_ends_in_frame_ = 0;
    Role role_;
    bool on_screen_ = false;
};

}  // namespace engine
