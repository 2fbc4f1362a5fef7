#include "services/local/ui_video_card.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/my_utils.h"
#include "foundation/sound_controller.h"
#include "services/local/tips.h"

namespace {

constexpr float kLengthSeconds = 5;
constexpr float kFadeSeconds = 0.18f;

}  // namespace

void UI_Video_Card::on_create() {
    object().keep_across_scenes();
    object().set_runs_while_held(true);
    m_Hold = app().hold();
    m_Countdown = tween::value(*this, kLengthSeconds, 0, kLengthSeconds, [this](float left) { Show_Time_Left(left); });
    m_Countdown.ease(Ease::Linear).real_time().on_complete([this] { End(true); });
    Show_Time_Left(kLengthSeconds);

    m_Group->set_alpha(0);
    tween::alpha(*this, *m_Group, 1, kFadeSeconds).real_time();

    const Tip& tip = app().state<Tips>().Next();
    m_Img_Tip->set_sprite(tip.picture);
    m_Txt_Title->set_text(My_Utils::Get_Content_By_Language(tip.title));
    m_Txt_Tip->set_text(My_Utils::Get_Content_By_Language(tip.text));
}

void UI_Video_Card::Show_Time_Left(float seconds) {
    m_Img_Ring->set_fill(seconds / kLengthSeconds);
    m_Txt_Seconds->set_text(std::to_string(static_cast<int>(std::ceil(seconds))));
}

void UI_Video_Card::_Btn_Skip_OnClick() {
    SoundController::Play_Sound_Backs();
    End(false);
}

void UI_Video_Card::End(bool finished) {
    if (!m_Hold) return;
    m_Hold.reset();
    m_Countdown.kill();
    m_Group->set_takes_taps(false);
    tween::alpha(*this, *m_Group, 0, kFadeSeconds).real_time().on_complete([this] { object().destroy(); });
    on_ended.emit(finished);
}
