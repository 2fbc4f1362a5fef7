#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

class Widget;

/// A clipped window onto a longer content widget, moved by dragging and by the wheel. It coasts, and springs back from
/// beyond its ends, in real time. A drag takes the press away from a button inside.
///
/// The content's local position is (0, 0) at the start and its y (or its -x) is the offset, so the content object may
/// be moved or tweened directly.
class ScrollView final : public PointerHandler {
public:
    enum class Axis { Vertical, Horizontal };

    /// Makes `object` a scroll view with an empty content, which is as wide (or as tall) as the view.
    static ScrollView& build(Object& object, Axis axis = Axis::Vertical);
    ScrollView(Widget& content, Axis axis);

    Widget& content() const { return *content_; }
    Axis axis() const { return axis_; }
    /// The length of the window along the axis.
    float view_length() const;

    /// How far the content has moved from its start, in pixels.
    float offset() const;
    float max_offset() const;
    /// Jumps, within the ends, and stops.
    void set_offset(float offset);
    /// Jumps so that a widget of the content is as near the middle as the ends allow.
    void center_on(const Widget& widget);

    /// Of the content, in pixels a second.
    Vec2 velocity() const { return direction() * speed_; }
    void stop() { speed_ = 0; }

    /// After each frame in which the content moved, whatever moved it.
    Signal<> scrolled;

private:
    void on_press(const Pointer& pointer) override;
    void on_drag(const Pointer& pointer) override;
    void on_release(const Pointer&) override { held_ = false; }
    bool on_wheel(float notches) override;
    bool steals(const Pointer& pointer) const override;
    void on_late_update() override;
    void on_disable() override;

    /// Which way the content goes as the offset grows.
    Vec2 direction() const { return axis_ == Axis::Vertical ? Vec2{0, 1} : Vec2{-1, 0}; }
    float along_axis(Vec2 canvas_point) const;
    float overshoot(float offset) const { return offset - std::clamp(offset, 0.f, max_offset()); }
    void move_to(float offset);
    void coast();

    Ref<Widget> content_;
    Axis axis_;
    float speed_ = 0;
    float grip_ = 0;  // the offset, less the pointer's place along the axis, when the drag began
    float last_offset_ = 0;
    bool held_ = false;
    bool wheeled_ = false;  // the wheel stops at the ends instead of bouncing
};

}  // namespace engine
