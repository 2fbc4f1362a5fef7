/*
 * Turns pointer callbacks into signals: down_ marks a press whose released is still owed, and
 * armed_, taken from interactable_ at the press, decides whether a tap may click.
 */
#include "engine/ui/button.h"

#include <utility>

namespace engine {

void Button::set_interactable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) interactable_changed.emit(interactable);
}

void Button::on_press(const Pointer&) {
    armed_ = down_ = interactable_;
    if (down_) pressed.emit();
}

void Button::on_release(const Pointer&) {
    lift();
}

void Button::on_tap() {
    // The flag is spent even when no click follows, so another tap needs a new press.
    if (std::exchange(armed_, false) && interactable_) clicked.emit();
}

void Button::on_disable() {
    armed_ = false;
    lift();
}

void Button::lift() {
    if (std::exchange(down_, false)) released.emit();
}

}  // namespace engine
