#include "screens/match/alerts/bg_warning.h"

#include "engine/ui/image.h"

namespace {

constexpr float kSwingSeconds = 1;

}  // namespace

void BG_Warning::Show_Effect(bool is_Active) {
    m_Is_Active = is_Active;
    object().set_active(is_Active);
    if (!is_Active) return;
    m_Img_Warning->set_alpha(m_Min_Alpha);
    Swing(m_Max_Alpha);
}

// Every start begins a cycle of its own; a cycle ends with the swing during which the pulse was switched off.
void BG_Warning::Swing(float to) {
    tween::alpha(*this, *m_Img_Warning, to, kSwingSeconds).ease(Ease::InOutSine).on_complete([this, to] {
        if (m_Is_Active) Swing(to == m_Max_Alpha ? m_Min_Alpha : m_Max_Alpha);
    });
}
