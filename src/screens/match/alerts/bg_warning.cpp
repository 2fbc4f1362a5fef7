#include "screens/match/alerts/bg_warning.h"

#include "engine/ui/image.h"

namespace {

constexpr float kSwingSeconds = 1;

}  // namespace

void BG_Warning::Show_Effect(bool is_Active) {
    if (object().active_self() == is_Active) return;
    object().set_active(is_Active);
    m_Pulse.kill();
    if (!is_Active) return;
    m_Img_Warning->set_alpha(m_Min_Alpha);
    m_Pulse = tween::alpha(*this, *m_Img_Warning, m_Max_Alpha, kSwingSeconds)
                  .ease(Ease::InOutSine)
                  .loops(engine::kForever, engine::Loop::Yoyo);
}
