// What the pointer does to widgets, and the base of the components that answer it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace engine {

/// A press in progress, in canvas pixels.
struct Pointer {
    /// How far a press may wander and still be a tap.
    static constexpr float kSlop = 20;

    Vec2 origin;
    Vec2 position;
    bool dragging = false;  ///< It has been beyond the slop.
};

/// A press goes to the handlers of the nearest object, at or above the widget that was hit, that has any.
/// A handler makes its own widget block taps.
class PointerHandler : public Component {
public:
    virtual void on_press(const Pointer&) {}
    /// Whenever the pointer moves during the press.
    virtual void on_drag(const Pointer&) {}
    /// However the press ends, unless the handler was switched off meanwhile.
    virtual void on_release(const Pointer&) {}
    /// After `on_release`, when the press ended on this object.
    virtual void on_tap() {}
    /// Returns whether it used the wheel; otherwise the handlers above are asked.
    virtual bool on_wheel(float /*notches*/) { return false; }

    /// Whether this handler now takes over a press that began on something inside it.
    virtual bool steals(const Pointer&) const { return false; }
    /// Whether a press of this handler may not be taken over.
    virtual bool keeps_press() const { return false; }

    void on_create() override;
};

/// The pointer's doings on one widget, as signals.
class PointerSignals final : public PointerHandler {
public:
    Signal<> down;
    Signal<const Pointer&> dragged;
    Signal<> up;

private:
    void on_press(const Pointer&) override { down.emit(); }
    void on_drag(const Pointer& pointer) override { dragged.emit(pointer); }
    void on_release(const Pointer&) override { up.emit(); }
};

}  // namespace engine
