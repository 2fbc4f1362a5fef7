// Shrinks the look of a button while it is pressed. The area that takes the tap stays as it is.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "foundation/prelude.h"

class ButtonUIBase : public engine::Pose {
public:
    explicit ButtonUIBase(Button& button, float pressed_Scale = 0.85f) {
        button.pressed.connect(*this, [this, pressed_Scale] { Scale(values.scale, pressed_Scale); });
        button.released.connect(*this, [this] { Scale(values.scale, 1); });
    }

private:
    static constexpr float kSeconds = 0.1f;

    // In real time, because buttons work on screens that freeze the game.
    void Scale(float from, float to) {
        m_Tween.kill();
        m_Tween = tween::value(*this, from, to, kSeconds, [this](float scale) { values.scale = scale; }).real_time();
    }

    Tween m_Tween;
};
