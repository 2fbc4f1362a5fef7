// The clock, and the schedule by which the monsters come.
#include <ranges>

#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "match/game/game_controller.h"
#include "match/game/night_display.h"
#include "monsters/boss_manager.h"
#include "screens/match/alerts/ui_alert.h"
#include "screens/match/alerts/ui_alert_boss.h"

namespace {

constexpr float kForcedAttackSeconds = 1;

int Spawn_Second(const Model_Boss& monster) {
    return monster.time_Spawn.Total_Seconds();
}

}  // namespace

void Game_Controller::Init_Time_Will_Spawn_Boss() {
    for (const Model_Boss& monster : m_All_Data_Boss)
        m_Time_Will_Spawn_Boss.push_back(Spawn_Second(monster) - kAlertLeadSeconds);
    std::ranges::sort(m_Time_Will_Spawn_Boss);
    const auto repeats = std::ranges::unique(m_Time_Will_Spawn_Boss);
    m_Time_Will_Spawn_Boss.erase(repeats.begin(), repeats.end());
}

// Once a night: a second start would spawn the first monsters again, beyond the count whose end wins the night.
void Game_Controller::Init_Config_Time() {
    if (std::exchange(m_Is_Clock_Started, true)) return;
    m_Display->Show_Time(max_Time_Play);
    call_every("Loop_Time_CountDown", 1, 1, [this] { Loop_Time_CountDown(); });
    Create_Boss();
    if (!m_Is_Challenge_Mode) return;
    Start_Wave(true);
    m_Display->Start_Count_Down_Burn(static_cast<float>(Get_Total_Time()),
                                     [] { Get_Live_Data_Start_Burn_Door().Set_Value(true); });
}

void Game_Controller::Create_Boss() {
    Boss_Manager::Instance->Start_Create_Boss();
    UI_Alert::Show_Alerts("", Type_Alert::Vampire_Go_Hunt);
}

// The counters move after the schedule has been read, so second s comes s + 1 seconds after the start.
void Game_Controller::Loop_Time_CountDown() {
    if (m_Is_End_Level) return cancel_calls("Loop_Time_CountDown");
    Get_Live_Data_Loop_Time().Set_Value(true);
    // Dawn takes the schedule's place on its tick; the counters move on that tick all the same.
    max_Time_Play <= 0 ? Time_Out() : Check_Spawn_Boss();
    // A challenge is measured by its waves and its burn timer instead.
    if (!m_Is_Challenge_Mode) {
        ++time_Increase;
        m_Display->Show_Time(--max_Time_Play);
    }
    Check_Test_AB_Time_Vampire_Attack();
}

// Those that come together do so in reverse order of the roster.
template <class Is_Due>
void Game_Controller::Spawn_From_Schedule(Is_Due is_Due, bool with_Level_Jump) {
    const int level = m_Max_Level_Boss + 1;
    for (const Model_Boss& monster : m_All_Data_Boss | std::views::reverse) {
        if (is_Due(monster))
            Boss_Manager::Instance->Spawn_Boss(monster, level + (with_Level_Jump ? monster.time_Spawn.level_Jump : 0));
    }
    std::erase_if(m_All_Data_Boss, is_Due);
}

void Game_Controller::Check_Spawn_Boss() {
    Spawn_From_Schedule([this](const Model_Boss& monster) { return Spawn_Second(monster) <= time_Increase; }, false);
    const bool is_Alert_Due = !m_Time_Will_Spawn_Boss.empty() && time_Increase >= m_Time_Will_Spawn_Boss.front();
    if (is_Alert_Due && DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story)
        Take_Next_Alert(kAlertSoundDelay);
}

void Game_Controller::Spawn_Boss_Now() {
    if (!m_Is_Challenge_Mode && !Boss_Manager::Instance->Check_Is_Kill_All_Boss()) return;
    Release_Next_Group();
    // The first alert goes even when this group has had its own and it belongs to a later one.
    if (!m_Is_Challenge_Mode && !m_Time_Will_Spawn_Boss.empty()) Take_Next_Alert(0);
}

std::optional<Model_Time> Game_Controller::Get_Time_Next_Phare() const {
    if (m_All_Data_Boss.empty()) return {};
    return std::ranges::min_element(m_All_Data_Boss, {}, Spawn_Second)->time_Spawn;
}

void Game_Controller::Release_Next_Group() {
    const std::optional<Model_Time> next = Get_Time_Next_Phare();
    if (!next) return;
    Spawn_From_Schedule([&](const Model_Boss& monster) { return Spawn_Second(monster) == next->Total_Seconds(); },
                        true);
}

void Game_Controller::Remove_Time_Will_Spawn_Boss(int time) {
    std::erase(m_Time_Will_Spawn_Boss, time);
}

void Game_Controller::Take_Next_Alert(float sound_Delay) {
    Remove_Time_Will_Spawn_Boss(m_Time_Will_Spawn_Boss.front());
    Announce_Monsters(sound_Delay);
}

void Game_Controller::Announce_Monsters(float sound_Delay) {
    UI_Alert_Boss::Instance->Play_Alert(Type_Alert_Boss::Monster_Spawn);
    cancel_calls("Play_Sound_Alert_Boss_Spawn");
    if (sound_Delay <= 0) return SoundController::Play_Sounds(Type_Sound::Alert);
    call_later("Play_Sound_Alert_Boss_Spawn", sound_Delay, [] { SoundController::Play_Sounds(Type_Sound::Alert); });
}

bool Game_Controller::Get_Is_Timing_AB_Vampire_Attack() const {
    return RootManager::Get_Is_Test_AB_Time_Vampire_Attack() && m_Is_Timing_AB_Vampire_Attack;
}

void Game_Controller::Check_Test_AB_Time_Vampire_Attack() {
    if (!RootManager::Get_Is_Test_AB_Time_Vampire_Attack() || m_Is_Timing_AB_Vampire_Attack ||
        m_Time_AB_Count_Down.empty())
        return;
    const int minute = m_Time_AB_Count_Down.front();
    if (minute <= 0 || minute * 60 < max_Time_Play) return;
    m_Is_Timing_AB_Vampire_Attack = true;
    m_Time_AB_Count_Down.erase(m_Time_AB_Count_Down.begin());
    Boss_Manager::Instance->Force_All_Boss_Attack_Player();
    after(kForcedAttackSeconds, [this] { m_Is_Timing_AB_Vampire_Attack = false; });
}
