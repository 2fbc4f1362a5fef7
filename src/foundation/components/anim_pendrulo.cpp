/*
 * Plays entrances with tweens: a panel unrolls to a fixed height before its pictures grow, a card
 * slides to its target, and a selection mark scales in or out.
 */
#include "foundation/components/anim_pendrulo.h"

#include "engine/ui/widget.h"

namespace {

constexpr float kUnrolledHeight = 558.78f;
constexpr float kStepSeconds = 0.5f;
constexpr float kSlideSeconds = 1;
constexpr float kSelectSeconds = 0.3f;

}  // namespace

Anim_Pendrulo::Anim_Pendrulo(Widget& layout, std::vector<Ref<Object>> images)
    : m_Image_Layout(layout), image_A(std::move(images)) {}

void Anim_Pendrulo::on_enable() {
    tween::size(*this, *m_Image_Layout, {m_Image_Layout->size().x, kUnrolledHeight}, kStepSeconds).on_complete([this] {
        start_routine(Grow_Images());
    });
}

Routine Anim_Pendrulo::Grow_Images() {
    for (const Ref<Object>& image : image_A) {
        tween::scale(*this, *image, 1, kStepSeconds);
        // As long as the tween, so each picture starts when the one before is full size: three
        // take 1.5 seconds.
        co_await engine::wait::seconds(kStepSeconds);
    }
}

void Anim_Pendrulo_V2::on_enable() {
    tween::move_local(*this, *m_Card, m_Target->local_position(), kSlideSeconds).ease(Ease::Flash);
}

void Pendrulo::AnimPendrulV3::Scale(float first_From, float to) {
    if (!std::exchange(m_Has_Played, true)) object().set_scale(first_From);
    // Stops the earlier tween, or two would write the scale at once.
    m_Tween.kill();
    m_Tween = tween::scale(*this, object(), to, kSelectSeconds);
}
