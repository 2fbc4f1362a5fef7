#pragma once

#include "engine/scene/object.h"

namespace engine {

/// A rectangle about its object's origin, in canvas pixels with y up.
///
/// The object's local position is where the pivot is, so moving or tweening the object moves the widget. The anchors
/// are fractions of the parent's rectangle, (0, 0) at its lower left, that the widget follows when the parent changes
/// size: it moves with anchors that coincide and stretches between anchors that do not.
class Widget final : public Component {
public:
    /// The object's widget, which is added when there is none.
    static Widget& of(Object& object);

    Vec2 size() const { return size_; }
    /// Grows about the pivot.
    void set_size(Vec2 size);
    /// Grows away from the anchors: a widget that hangs from its parent's top keeps its own top where it is.
    void resize(Vec2 size);

    Vec2 pivot() const { return pivot_; }
    /// The object stays where it is, and the rectangle moves.
    void set_pivot(Vec2 pivot);

    Vec2 anchor_min() const { return anchor_min_; }
    Vec2 anchor_max() const { return anchor_max_; }
    /// Moves nothing by itself.
    void set_anchors(Vec2 min, Vec2 max);
    void set_anchor(Vec2 anchor) { set_anchors(anchor, anchor); }
    /// Covers the parent, less a margin on each side, from now on.
    void stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    /// The pivot's offset from its place between the anchors.
    Vec2 anchored_position() const { return object().local_position() - anchor_point(parent_rect()); }
    void set_anchored_position(Vec2 offset) { object().set_local_position(anchor_point(parent_rect()) + offset); }
    /// Moves the object so that the given fraction of this rectangle lies on a point of the parent's space.
    void place(Vec2 fraction, Vec2 point) { object().set_local_position(point + (pivot_ - fraction) * size_); }

    /// In the object's own space.
    Rect rect() const { return {-pivot_ * size_, (1.f - pivot_) * size_}; }
    /// In the parent's space; empty when the parent has no widget.
    Rect parent_rect() const;
    /// The upright bounds on the screen, in canvas pixels. For widgets of screen canvases.
    Rect canvas_rect() const;
    /// From canvas pixels to the object's own space.
    Vec2 to_local(Vec2 canvas_point) const;
    bool contains(Vec2 canvas_point) const;

    /// Whether taps stop here instead of reaching what lies behind. Off by default; pointer handlers turn it on.
    bool blocks_taps() const { return blocks_taps_; }
    void set_blocks_taps(bool blocks) { blocks_taps_ = blocks; }
    /// Widens the area that takes taps on every side, for art that is smaller than a finger.
    void set_tap_margin(float margin) { tap_margin_ = margin; }

    /// Whether the parent's Layout leaves this widget alone.
    bool ignores_layout() const { return ignores_layout_; }
    void set_ignores_layout(bool ignores);

private:
    Vec2 anchor_point(const Rect& parent) const;
    void reshape(Vec2 size, Vec2 pivot);
    void follow_parent(const Rect& before, const Rect& after);

    Vec2 size_;
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchor_min_{0.5f, 0.5f};
    Vec2 anchor_max_{0.5f, 0.5f};
    float tap_margin_ = 0;
    bool blocks_taps_ = false;
    bool ignores_layout_ = false;
};

/// Fades its object and everything below it, and can let taps fall through them all.
class Group final : public Component {
public:
    float alpha() const { return alpha_; }
    /// A group that has faded out still takes taps.
    void set_alpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }
    bool takes_taps() const { return takes_taps_; }
    void set_takes_taps(bool takes) { takes_taps_ = takes; }

private:
    float alpha_ = 1;
    bool takes_taps_ = true;
};

/// Shifts, turns, scales and fades how its object and everything below it is drawn, and nothing else: taps, layouts and
/// positions do not see it. Decorative motion goes here, where it cannot fight with code that moves the object.
/// An object may have several.
class Pose : public Component {
public:
    struct Values {
        Vec2 offset;
        float scale = 1;
        float degrees = 0;
        float alpha = 1;
    };
    Values values;
};

/// Confines the drawing of, and the taps on, everything below its object to the object's widget.
class Clip final : public Component {
    void on_create() override { Widget::of(object()); }
};

}  // namespace engine
