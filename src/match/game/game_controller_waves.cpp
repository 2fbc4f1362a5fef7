// A challenge: one wave for each spawn time, which the player may call early for a larger bonus.
#include "foundation/sound_controller.h"
#include "match/game/game_controller.h"
#include "match/game/night_display.h"
#include "match/match_content.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"
#include "monsters/boss_manager.h"
#include "screens/match/alerts/ui_alert_boss.h"

namespace {

constexpr int kBonusEnergyPerLevel = 100;
constexpr int kBonusCoinsPerEnergy = 3;

}  // namespace

void Game_Controller::Init_Data_Init_Data_Challenge_Mode() {
    // Starting below zero adds the alert's lead to the first gap alone. Spawn times 30, 50 and 80
    // give 30 plus the lead, then 20, then 30. The times must ascend, since a gap of zero or less
    // releases its wave at once.
    int previous = -kAlertLeadSeconds;
    for (const int alert_Time : m_Time_Will_Spawn_Boss)
        m_All_Time_Count_Down.push_back(alert_Time - std::exchange(previous, alert_Time));
}

int Game_Controller::Get_Total_Time() const {
    // Three waves add four pauses to the night's length.
    const int pauses = static_cast<int>(m_All_Time_Count_Down.size()) + 1;
    return app().state<Data_Character_Join_Game>().max_Time_Play.Total_Seconds() +
           match_content().m_Time_Delay_Each_Wave * pauses;
}

// A lone wave is released as the clock starts, with no count-down and no bonus.
void Game_Controller::Start_Wave(bool is_Start) {
    if (m_All_Time_Count_Down.empty()) return;
    const bool is_Last = m_Curr_Wave_Challenge == std::ssize(m_All_Time_Count_Down) - 1;
    if (is_Start && !is_Last) return Start_Wave_Count_Down();

    // An early call leaves a tick pending, which would go on counting and release another wave.
    // Hiding the button keeps it from being clicked during the pause.
    cancel_calls("Update_Progress_Btn_Challenge_Mode");
    m_Display->Set_Active_Btn_Spawn_Boss_Challenge(false);
    Spawn_Boss_Now();
    if (is_Last) return;
    ++m_Curr_Wave_Challenge;
    after(static_cast<float>(match_content().m_Time_Delay_Each_Wave), [this] { Start_Wave_Count_Down(); });
}

void Game_Controller::Start_Wave_Count_Down() {
    m_Curr_Time_Count_Down = m_All_Time_Count_Down.at(m_Curr_Wave_Challenge);
    m_Display->Set_Active_Btn_Spawn_Boss_Challenge(true);
    m_Display->Start_Fill_Amount(static_cast<float>(m_Curr_Time_Count_Down));
    Update_Progress_Btn_Challenge_Mode();
}

// A count of 3 shows 3, 2 and 1, then pays and releases on the fourth call, three seconds after
// the first. The alert is raised when the number shown equals the lead, so a count that starts
// lower raises none.
void Game_Controller::Update_Progress_Btn_Challenge_Mode() {
    if (m_Curr_Time_Count_Down <= 0) {
        Play_Anim_Add_Coin_Bonus(false);
        return Start_Wave(false);
    }
    m_Display->Show_Wave_Seconds(m_Curr_Time_Count_Down);
    if (m_Curr_Time_Count_Down-- == kAlertLeadSeconds) Announce_Monsters(kAlertSoundDelay);
    call_later("Update_Progress_Btn_Challenge_Mode", 1, [this] { Update_Progress_Btn_Challenge_Mode(); });
}

void Game_Controller::_Btn_Next_Wave_OnClick() {
    SoundController::Play_Sound_Clicks();
    Play_Anim_Add_Coin_Bonus(true);
    Start_Wave(false);
    m_Display->Play_Anim_Higtlight_Btn_Spawn_Bosss(false);
    // The count-down may already have announced this wave, so its sound and alert are called off.
    cancel_calls("Play_Sound_Alert_Boss_Spawn");
    UI_Alert_Boss::Instance->Stop_Alert();
}

void Game_Controller::Check_Kill_All_Boss_Mode_Challenge() {
    if (Boss_Manager::Instance->Check_Is_Kill_All_Boss()) m_Display->Play_Anim_Higtlight_Btn_Spawn_Bosss(true);
}

// On the monsters' side there is no slot of the human's to pay; the bonus is shown all the same.
void Game_Controller::Play_Anim_Add_Coin_Bonus(bool is_Click) {
    const int level = Boss_Manager::Instance->Get_Max_Level_Boss() + 1;
    // The seconds left were already lowered after being shown: a click while 10 is displayed
    // counts 9. With a top level of 2, that gives 3 * 109 = 327 energy and 981 coins, against 300
    // and 900 when the time runs out.
    const int energy = level * (kBonusEnergyPerLevel + (is_Click ? m_Curr_Time_Count_Down : 0));
    const int coins = kBonusCoinsPerEnergy * energy;
    m_Display->Show_Bonus(coins, energy);
    const Ref<Data_Player> human = Player_Manager::Instance->Get_Data_Player_Current();
    if (!human) return;
    human->Increase_Coin(coins, true);
    human->Increase_Energy(energy, true);
}
