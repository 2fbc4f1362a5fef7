/*
 * Runs the prize wheel. The prize is drawn when the popup gets ready, not when the button is
 * pressed; the spin then credits it and turns the wheel to the sector already chosen.
 * m_Is_Spinning guards that choice from the click until the wheel stops, and On_Complete_Spin
 * shows the win and draws the next prize. The sector index is shared by the chances, the amounts,
 * the currencies and the wheel's items, so their orders must match.
 */
#include "screens/home/wheel/ui_spin.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "foundation/animations.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/home/reward_flight.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_event.h"
#include "services/outside/while_alive.h"

namespace {

constexpr float kFullTurn = 360;
constexpr int kFewestTurns = 8, kMostTurns = 9;
constexpr int kShortestSeconds = 5, kLongestSeconds = 6;

// The peg between two sectors pushes the pointer aside as it passes.
constexpr float kPointerSwing = 24;
constexpr float kPegReach = 14;  // degrees of the wheel

// Brings a value into the range from 0 up to the period, negative ones too: -10 with a period of
// 360 gives 350, where fmod would keep -10.
float Wrap(float value, float period) {
    return value - period * std::floor(value / period);
}

}  // namespace

// Both the credit and the flight ask here, so what is shown is what was paid.
Type_Reward UI_Spin::Get_Currency(int sector) {
    return sector == 1 || sector == 3 || sector == 4 ? Type_Reward::Coin : Type_Reward::Money;
}

int UI_Spin::Find_Sector(std::span<const float> chances, int roll, int fallback) {
    float sum_Rate = 0;
    for (int sector = 0; sector < std::ssize(chances); ++sector) {
        sum_Rate += chances[sector];
        // The first sector whose running sum reaches the roll wins. With chances 30, 20 and 50, a
        // roll of 30 gives sector 0, 31 gives 1 and 51 gives 2. If the sum never gets there, the
        // fallback does.
        if (sum_Rate >= static_cast<float>(roll)) return sector;
    }
    return fallback;
}

int UI_Spin::Get_Prize() const {
    return content().free_Rewards.m_Data_Rewards.at(m_Index_Reward);
}

void UI_Spin::OnReadyOpenUI() {
    // Opening again during a spin must not draw a new prize: the old one is credited, and the
    // wheel is on its way to it.
    if (m_Is_Spinning) return;
    DataSaved::Set_Is_Show_UI_Spin(true);

    m_Index_Reward =
        Find_Sector(content().free_Rewards.m_Data_Rate_Rewards, engine::random().range(0, 100), m_Index_Reward);
    const int turns = engine::random().range(kFewestTurns, kMostTurns + 1);
    // Whole turns don't change where the wheel stops, so it rests at the sector's own angle.
    // Sector 2 with 8 turns ends at 2 * kSectorDegrees - 2880; the negative total sets the
    // direction.
    m_Rotation_Z_Wheel = static_cast<float>(m_Index_Reward) * kSectorDegrees - static_cast<float>(turns) * kFullTurn;

    // This may find that the next free spin is due.
    if (!DataSaved::Get_Is_Free_Spin()) Canvas_Home::Instance->Check_Time_Spin();
    const bool is_Free = DataSaved::Get_Is_Free_Spin();
    m_Btn_Close->set_active(true);
    m_Obj_Btn_Spin_Free->set_active(is_Free);
    m_Obj_Btn_Spin_Ads->set_active(!is_Free);
    m_Obj_Count_Down->set_active(!is_Free);
}

void UI_Spin::Play_Anim_Close_UI() {
    Animations::Play_Animation_Close(m_Anim_Popup);
}

void UI_Spin::_Btn_Spin_Free_On_Click() {
    if (m_Is_Spinning) return;
    SoundController::Play_Sound_Clicks();
    // The free spin is used up in the save before the wheel starts, so quitting halfway doesn't
    // give it back.
    DataSaved::Set_Is_Free_Spin(false);
    DataSaved::Set_Last_Time_Claim_Free_Spin(MyExtensions::Now());
    On_Ready_Spin();
}

void UI_Spin::_Btn_Spin_Ads_OnClick() {
    if (m_Is_Spinning) return;
    SoundController::Play_Sound_Clicks();
    if (!Ads_Controller::Is_Avable_Video()) return UI_Notice::Play_Anim_Not_Connects();
    Ads_Controller::Show_Video_Reward(While_Alive(*this, [this](bool rewarded) {
        // An ad that ends without a reward leaves the drawn prize and the buttons as they were.
        if (!rewarded) return;
        On_Ready_Spin();
        Firebase_Event::Log_Event_ADS_Spin();
    }));
}

void UI_Spin::On_Ready_Spin() {
    // Tests and sets the flag in one step, so a second call during a spin neither credits again
    // nor starts another tween.
    if (std::exchange(m_Is_Spinning, true)) return;
    Hide_All_Button();
    // The spin is paid for by now, so its prize must survive a quit before the wheel stops.
    Reward_Flight::Credit(Get_Currency(m_Index_Reward), Get_Prize());

    const auto seconds = static_cast<float>(engine::random().range(kShortestSeconds, kLongestSeconds + 1));
    tween::value(*this, 0.f, m_Rotation_Z_Wheel, seconds, [this](float degrees) {
        Turn_Wheel(degrees);
    }).on_complete([this] { On_Complete_Spin(); });
}

void UI_Spin::Turn_Wheel(float degrees) {
    m_Wheels->set_rotation(degrees);
    // Degrees the wheel has moved since the last peg. At 0 the pointer is pushed the full 24,
    // after 7 it is at 12, and from 14 on it hangs straight until the next peg.
    const float past_Peg = Wrap(kSectorDegrees / 2 - degrees, kSectorDegrees);
    m_Pointer->set_rotation(kPointerSwing * std::max(1 - past_Peg / kPegReach, 0.f));
}

void UI_Spin::On_Complete_Spin() {
    // Cleared first, or the OnReadyOpenUI at the end would return at once and the buttons would
    // stay hidden.
    m_Is_Spinning = false;
    Animator& prize = *m_Item_Wheel.at(m_Index_Reward);
    prize.play("Win");
    SoundController::Play_Sounds(Type_Sound::Collect_Coin);
    // Has to come before OnReadyOpenUI, which replaces m_Index_Reward with the next prize.
    m_Reward_Flight->Play(Get_Currency(m_Index_Reward), Get_Prize(), prize.position());
    OnReadyOpenUI();
}

void UI_Spin::Hide_All_Button() {
    // The close button goes too, and OnReadyOpenUI brings back the ones that apply after the spin.
    for (const auto& control : {m_Btn_Close, m_Obj_Btn_Spin_Free, m_Obj_Btn_Spin_Ads, m_Obj_Count_Down})
        control->set_active(false);
}
