/*
 * Drives the text, bars and animations of widgets that Build has already stored in the fields, so
 * Build must come first. The opening animation and the burn timer take a callback and run it when
 * they finish, which is how control returns to the caller. The bonus hides itself after a delay.
 * Both progress bars fill through one shared helper.
 */
#include "match/game/night_display.h"

#include <fmt/format.h>

#include "foundation/my_extensions.h"
#include "screens/widgets/kit.h"
#include "screens/widgets/numbered_words.h"

namespace {

constexpr float kOpeningDarkness = 175.f / 255;
constexpr float kBonusSeconds = 2;
constexpr Color kBurnWaiting = Color::rgb(0x9892AB);
// Where the panel stands large at the opening: above the human's character, whom the camera keeps in the middle of the
// screen, and the pointer over her head.
constexpr Vec2 kOpeningPlace{0, 330};

}  // namespace

void Night_Display::Show_Night(int level_Index) {
    // Indexes count from 0, so index 0 is shown as night 1.
    kit::Set_Words(*m_Txt_Label_Night, kit::Night_Words(level_Index + 1));
}

void Night_Display::Show_Time(int seconds) {
    MyExtensions::Set_Text_To_Time(m_Txt_Time_CountDown, seconds);
}

// The panel stands large above the middle for a second, and takes another to fly to its place.
void Night_Display::Play_Anim_Time_Start_Game(Action done) {
    Object& panel = *m_Rect_Layout_Time;
    // Read before the panel is moved; read later, it would give the opening place, and the panel
    // would have nowhere to fly.
    const Vec2 home = panel.local_position();
    Set_Opening(true);
    m_BG_Anim_Time->set_alpha(kOpeningDarkness);
    panel.set_local_position(kOpeningPlace);
    panel.set_scale(2);

    // After the first second the scale goes from 2 to 1 in half a second, then swells to 1.1 and
    // back in a quarter each. That makes two seconds in all, ending together with the fade and the
    // flight below.
    tween::sequence(*this)
        .interval(1)
        .append(tween::scale(*this, panel, 1, 0.5f))
        .append(tween::scale(*this, panel, 1.1f, 0.25f))
        .append(tween::scale(*this, panel, 1, 0.25f));
    tween::alpha(*this, *m_BG_Anim_Time, 0, 1).delay(1);
    tween::move_local(*this, panel, home, 1).ease(Ease::Linear).delay(1).on_complete([this, done = std::move(done)] {
        // The counters are back before the caller's action runs.
        Set_Opening(false);
        m_Anim_Layout_Time->play("Play");
        done();
    });
}

void Night_Display::Set_Opening(bool is_Opening) {
    m_BG_Anim_Time->object().set_active(is_Opening);
    m_Obj_Coin->set_active(!is_Opening);
    m_Obj_Energy->set_active(!is_Opening);
}

void Night_Display::Set_Active_Btn_Spawn_Boss_Challenge(bool is_Active) {
    m_Obj_Btn_Spawn_Boss_Challenge->set_active(is_Active);
}

void Night_Display::Play_Anim_Higtlight_Btn_Spawn_Bosss(bool is_On) {
    m_Highlight_Btn_Spawn_Boss->set_active(is_On);
}

void Night_Display::Show_Wave_Seconds(int seconds) {
    MyExtensions::Set_Text(m_Txt_Time_Challenge_Count_Down, seconds);
}

void Night_Display::Start_Fill_Amount(float seconds) {
    // A wave called early leaves the old fill running, and two tweens would then write to the same
    // bar.
    m_Tween_Start_Fill_Amount.kill();
    m_Tween_Start_Fill_Amount = Fill_Over(*m_Progress_Challenge_Count_Down, seconds);
}

void Night_Display::Show_Bonus(int coins, int energy) {
    m_Txt_Value_Coin_Bonus->set_text(fmt::format("+{}", coins));
    m_Txt_Value_Energy_Bonus->set_text(fmt::format("+{}", energy));
    m_Obj_Bonus->set_active(true);
    // Without this, a second bonus within two seconds would be hidden by the first one's timer.
    cancel_calls("Hide_Bonus");
    call_later("Hide_Bonus", kBonusSeconds, [this] { m_Obj_Bonus->set_active(false); });
}

void Night_Display::Start_Count_Down_Burn(float seconds, Action burning) {
    m_Layout_Burn->set_active(true);
    m_Icon_Burn->set_color(kBurnWaiting);
    Fill_Over(*m_Progress_Burn, seconds).on_complete([this, burning = std::move(burning)] {
        m_Icon_Burn->set_color(kit::kWhite);
        // Switches off the object above the fill, not just the fill, to make room for the text.
        m_Progress_Burn->object().parent()->set_active(false);
        m_Txt_Burning->set_active(true);
        Play_Anim_Highlight_Burn();
        burning();
    });
}

// Loops without end, one second for each swell and return.
void Night_Display::Play_Anim_Highlight_Burn() {
    tween::scale(*this, m_Icon_Burn->object(), 1.1f, 0.5f)
        .ease(Ease::Linear)
        .loops(engine::kForever, engine::Loop::Yoyo);
}

// Linear, so the bar shows the share of time gone: 5 seconds out of 20 fill a quarter. The tween
// is returned so that the caller can kill it or add a completion.
Tween Night_Display::Fill_Over(Image& bar, float seconds) {
    bar.set_fill(0);
    return tween::number<&Image::fill, &Image::set_fill>(*this, bar, 1, seconds).ease(Ease::Linear);
}
