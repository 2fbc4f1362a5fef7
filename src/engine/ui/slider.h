#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

class Image;

/// A value from 0 to 1, shown as the horizontal fill of an image. It is a progress bar until made interactable.
class Slider final : public PointerHandler {
public:
    explicit Slider(Image& fill);

    float value() const { return value_; }
    void set_value(float value);
    void set_interactable(bool interactable);

    Signal<float> changed;

private:
    void on_create() override { set_interactable(interactable_); }
    void on_press(const Pointer& pointer) override { on_drag(pointer); }
    void on_drag(const Pointer& pointer) override;
    bool keeps_press() const override { return interactable_; }

    Ref<Image> fill_;
    float value_ = 0;
    bool interactable_ = false;
};

}  // namespace engine
