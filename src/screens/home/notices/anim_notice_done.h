// Hides a toast when its animation has run out.
#pragma once

#include "foundation/prelude.h"

class Anim_Notice_Done final : public Component {
private:
    static constexpr float kToastSeconds = 2;

    void on_enable() override {
        m_Timer = after(kToastSeconds, [this] { _Anim_Done(); }).real_time();
    }
    void on_disable() override { m_Timer.kill(); }

    void _Anim_Done() { object().set_active(false); }

    Tween m_Timer;
};
