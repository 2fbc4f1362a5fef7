// Shrinks its object while it is pressed.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "foundation/prelude.h"

class ButtonUIBase : public engine::PointerHandler {
public:
    explicit ButtonUIBase(float pressed_Scale = 0.85f) : m_Pressed_Scale(pressed_Scale) {}

private:
    static constexpr float kSeconds = 0.1f;

    void on_start() override { object().set_scale(1); }
    void on_press(const engine::Pointer&) override { Scale_To(m_Pressed_Scale); }
    void on_release(const engine::Pointer&) override { Scale_To(1); }
    // A button that is hidden under the finger hears no release.
    void on_disable() override {
        m_Tween.kill();
        object().set_scale(1);
    }

    // In real time, because buttons work on screens that freeze the game.
    void Scale_To(float scale) {
        m_Tween.kill();
        m_Tween = tween::scale(*this, object(), scale, kSeconds).real_time();
    }

    float m_Pressed_Scale;
    Tween m_Tween;
};
