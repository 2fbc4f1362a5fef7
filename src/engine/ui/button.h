#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

/// A widget that can be tapped. It has no look of its own. One that is not interactable stays silent but still keeps
/// taps from what lies behind it.
class Button final : public PointerHandler {
public:
    bool interactable() const { return interactable_; }
    void set_interactable(bool interactable);

    Signal<> clicked;
    Signal<> pressed;
    /// Follows every `pressed`, also when the press is cancelled or the button is hidden.
    Signal<> released;
    Signal<bool> interactable_changed;

private:
    void on_press(const Pointer&) override;
    void on_release(const Pointer&) override;
    void on_tap() override;
    void on_disable() override;
    void lift();

    bool interactable_ = true;
    bool down_ = false;
    bool armed_ = false;  // the press began while it was interactable, and it has been shown ever since
};

}  // namespace engine
