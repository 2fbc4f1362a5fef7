#include "foundation/components/anim_button.h"

#include "engine/ui/canvas.h"

namespace {

constexpr float kRestSeconds = 2;

}  // namespace

// The hop is an offset, not a remembered place, so that when the window changes shape, which moves what hangs from the
// screen's edges, the object neither hops nor is put back where it stood before.
void AnimButton::on_enable() {
    const float height = moveDistance * (object().get_above<Canvas>() ? engine::kPixelsPerUnit : 1);
    const auto lift = [this](float from, float to) {
        return tween::value(*this, from, to, moveDuration, [this](float value) { Set_Lift(value); }).ease(Ease::Linear);
    };
    m_Loop = tween::sequence(*this)
                 .append(lift(0, height))
                 .append(lift(height, 0))
                 .interval(kRestSeconds)
                 .loops(engine::kForever);
}

void AnimButton::on_disable() {
    m_Loop.kill();
    Set_Lift(0);
}

void AnimButton::Set_Lift(float lift) {
    object().set_local_position(object().local_position() + Vec2{0, lift - std::exchange(m_Lift, lift)});
}
