#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

/// A floating stick: its base jumps to wherever its widget is pressed, and its knob follows the pointer from there.
/// Once hidden it says nothing more, not even that the press has ended.
class Joystick final : public PointerHandler {
public:
    /// `base` is a child of this object and `knob` a child of `base`, which it may leave by `reach` pixels.
    Joystick(Object& base, Object& knob, float reach);

    /// At most 1 long.
    Vec2 direction() const { return direction_; }
    bool held() const { return held_; }

    Signal<> started;
    /// Every frame while the stick is held off its centre.
    Signal<Vec2> moved;
    Signal<> ended;

private:
    void on_press(const Pointer& pointer) override;
    void on_drag(const Pointer& pointer) override;
    void on_release(const Pointer&) override;
    bool keeps_press() const override { return true; }
    void on_update() override;
    void on_disable() override { let_go(); }
    /// Returns whether it was held.
    bool let_go();

    Ref<Object> base_;
    Ref<Object> knob_;
    float reach_;
    Vec2 rest_;
    Vec2 direction_;
    bool held_ = false;
};

}  // namespace engine
