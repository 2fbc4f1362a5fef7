/*
 * Counts down the seconds until the monsters come, then runs the caller's action and closes. The
 * seconds and the action are stored before the plain Open_UI, because OnReadyOpenUI reads both as
 * it starts the loop.
 */
#include "screens/match/alerts/ui_notice_ingame.h"

#include "engine/ui/label.h"
#include "foundation/animations.h"
#include "foundation/sound_controller.h"
#include "match/game/game_controller.h"
#include "monsters/boss_manager.h"
#include "screens/widgets/theme.h"

namespace {

constexpr int kWarningSecond = 3;

}  // namespace

void UI_Notice_InGame::Start_Count_Down_Start_Game(Action action_Done) {
    if (!Instance) return action_Done();
    const int seconds = Game_Controller::Instance->Get_Time_Spawn_Boss_Start_Game();
    Instance->m_UI_Notice_Count_Down_Start_Game->Open_UI(seconds, std::move(action_Done));
}

void UI_Notice_Count_Down_Start_Game::Open_UI(int time_Countdown, Action actionClose) {
    m_Time_Countdown = time_Countdown;
    m_Action_Close = std::move(actionClose);
    Open_UI();
}

void UI_Notice_Count_Down_Start_Game::OnReadyOpenUI() {
    m_Txt_Value->object().set_active(static_cast<bool>(m_Action_Close));
    Show_Seconds();
    cancel_calls("Loop_Count_Down");
    call_every("Loop_Count_Down", 1, 1, [this] { Loop_Count_Down(); });
}

void UI_Notice_Count_Down_Start_Game::Loop_Count_Down() {
    // The floor at zero lets a count opened with 0 end on its first tick instead of slipping to -1
    // and missing the test for zero.
    m_Time_Countdown = std::max(m_Time_Countdown - 1, 0);
    Show_Seconds();
    // The test follows the subtraction, so a count must open with at least 4 to give the warning:
    // one opened with 3 is at 2 by its first tick.
    if (m_Time_Countdown == kWarningSecond) {
        SoundController::Play_Sounds(Type_Sound::Count_Down);
        Boss_Manager::Instance->Check_Alert_Boss();
    } else if (m_Time_Countdown == 0) {
        if (m_Action_Close) m_Action_Close();
        // The repeating call has no end of its own; on_disable cancels it when the closed notice
        // is disabled.
        Close_UI();
    }
}

void UI_Notice_Count_Down_Start_Game::Show_Seconds() {
    m_Txt_Value->set_text(std::to_string(m_Time_Countdown));
    m_Txt_Value->set_color(m_Time_Countdown > kWarningSecond ? kit::kGold : kit::kCoral);
    Animations::Play_Animation_Play(m_Anim_Value);
}
