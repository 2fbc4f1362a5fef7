/*
 * Moves the base to the press point, turns the pointer's offset from it into direction_, and emits
 * moved in each update while that is not zero. let_go restores the rest pose once per press;
 * on_release alone announces the end.
 */
#include "engine/ui/joystick.h"

#include "engine/ui/widget.h"

namespace engine {

Joystick::Joystick(Object& base, Object& knob, float reach) : base_(base), knob_(knob), reach_(reach) {}

void Joystick::on_press(const Pointer& pointer) {
    held_ = true;
    rest_ = base_->local_position();
    base_->set_local_position(Widget::of(object()).to_local(pointer.position));
    started.emit();
}

void Joystick::on_drag(const Pointer& pointer) {
    if (!held_) return;
    const Vec2 pull = Widget::of(object()).to_local(pointer.position) - base_->local_position();
    // With a reach of 50, a pull of (100, 0) puts the knob at (50, 0) and direction_ at (1, 0).
    knob_->set_local_position(move_towards({}, pull, reach_));
    direction_ = knob_->local_position() / reach_;
}

void Joystick::on_release(const Pointer&) {
    if (let_go()) ended.emit();
}

void Joystick::on_update() {
    if (direction_ != Vec2{}) moved.emit(direction_);
}

bool Joystick::let_go() {
    if (!std::exchange(held_, false)) return false;
    direction_ = {};
    base_->set_local_position(rest_);
    knob_->set_local_position({});
    return true;
}

}  // namespace engine
