// Shrinks the look of a button while it is pressed. The area that takes the tap stays as it is.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "foundation/prelude.h"

class ButtonUIBase : public engine::Pose {
public:
    explicit ButtonUIBase(Button& button, float pressed_Scale = 0.85f) {
        button.pressed.connect(*this, [this, pressed_Scale] { Scale(tweenButtonDown, pressed_Scale); });
        button.released.connect(*this, [this] { Scale(tweenButtonUp, 1); });
    }

private:
    static constexpr float kSeconds = 0.1f;

    // Each way stops only its own earlier tween and starts from the scale on show. Like every look of the interface it
    // runs in game time.
    void Scale(Tween& tween, float to) {
        tween.kill();
        tween = tween::value(*this, values.scale, to, kSeconds, [this](float scale) {
                    values.scale = scale;
                }).on_complete([this, to] { values.scale = to; });
    }

    Tween tweenButtonDown;
    Tween tweenButtonUp;
};
