/*
 * Opening closes the tutorial notices and plays the popup's entrance. Claiming pays the gems,
 * marks the tutorial complete and closes the popup once its closing animation has had time to
 * play.
 */
#include "screens/match/result/ui_reward_mission_complete.h"

#include "foundation/animations.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/tutorial/ui_notice_tutorials.h"

namespace {

constexpr float kHideSeconds = 0.25f;

}  // namespace

void UI_Reward_Mission_Complete::OnReadyOpenUI() {
    m_Is_Waiting_Close_UI = false;
    Canvas_In_Game::Instance->Get_UI_Notice_Tutorials()->Close_UI();
    Animations::Play_Animation(m_Animator, Animations::Open);
}

void UI_Reward_Mission_Complete::_Btn_Claim_On_Click() {
    m_Is_Waiting_Close_UI = true;
    SoundController::Play_Sound_Clicks();
    DataSaved::Increase_Coin(kGems, true);
    DataSaved::Set_Is_Complete_Tutorial(true);
    Animations::Play_Animation_Close(m_Animator);
    // Counted in real time, as the result screen beneath has stopped the clock.
    after(kHideSeconds, [this] { Close_UI(); }).real_time();
}
