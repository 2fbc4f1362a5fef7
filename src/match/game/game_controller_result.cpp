// The ways a night ends, and what the result earns.
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "match/camera/camera_movement.h"
#include "match/game/game_controller.h"
#include "match/game/level_playing.h"
#include "match/game/night_display.h"
#include "monsters/base_boss.h"
#include "monsters/boss_manager.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/result/ui_win_lose.h"
#include "services/ads/ads_controller.h"

namespace {

constexpr float kSecondsAfterLastMonster = 2;
constexpr float kSecondsAfterLastPlayer = 1;
constexpr float kCloseUpSeconds = 3;

// Level index 3 earns 3 * 20 + 150 = 210.
constexpr int Experience_For_Win(int level_Index) {
    return level_Index * 20 + 150;
}
// Level index 3 earns 3 * 100 + 500 = 800 when it is won as the newest level.
constexpr int Experience_For_New_Story_Level(int level_Index) {
    return level_Index * 100 + 500;
}

// Holds a meaningful answer for a story level alone, since the level played is counted within the
// current mode; both callers check the mode first. The comparison is with the unlock count of the
// current difficulty.
bool Is_Newest_Story_Level() {
    const Database& profile = *Database::instance;
    return Get_Level_Playing() == profile.Get_Unlock_Level_Story(profile.GetHardLevel());
}

// Winning an older level again leaves the unlock count as it is, but still records the mission.
void Record_Story_Level_Win() {
    Database& profile = *Database::instance;
    const int level = Get_Level_Playing();
    if (Is_Newest_Story_Level()) profile.Increase_Unlock_Level_Story();
    // Only after a win: the first mission is to survive the night, and a monster's loss must not unlock the next.
    profile.Select_Mission_Complete(level, 0, profile.GetHardLevel());
}

}  // namespace

bool Game_Controller::Is_Win(Status_Win_Lose status) {
    using enum Status_Win_Lose;
    return status == Player_Mode_Win_Kill_All_Vampire || status == Player_Mode_Win_Out_Of_Time ||
           status == Vampire_Mode_Win;
}

// The count reaching zero starts the delay. A further call cancels the pending one first, so one
// result at most is waiting under this name.
void Game_Controller::Decrease_Boss_In_Map() {
    if (--m_Sum_Boss_In_Map > 0) return;
    cancel_calls("Delay_Show_UI_Win_Lose");
    call_later("Delay_Show_UI_Win_Lose", kSecondsAfterLastMonster, [this] { Delay_Show_UI_Win_Lose(); });
}

// The same event, no monsters left, is a win on the human side and a loss on the monsters' side.
void Game_Controller::Delay_Show_UI_Win_Lose() {
    Show_UI_Win_Lose(DataSaved::Is_Player_Mode() ? Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire
                                                 : Status_Win_Lose::Vampire_Mode_Lose);
}

void Game_Controller::Decrease_Player_In_Map() {
    // The decrement stands first in the condition, so the count is kept in player mode too,
    // although nothing ends here then.
    if (--m_Sum_Player_In_Map > 0 || DataSaved::Is_Player_Mode()) return;
    cancel_calls("Delay_Show_UI_Vampire_Win_Lose");
    call_later("Delay_Show_UI_Vampire_Win_Lose", kSecondsAfterLastPlayer, [this] { Delay_Show_UI_Vampire_Win_Lose(); });
}

void Game_Controller::Lose_Night() {
    Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Lose);
}

void Game_Controller::Time_Out() {
    max_Time_Play = 0;
    // The end is flagged here and not left to Show_UI_Win_Lose, which in player mode may come only
    // after the camera's close-up.
    m_Is_Time_Out = m_Is_End_Level = true;
    cancel_calls("Loop_Time_CountDown");
    m_Display->Show_Time(0);
    DataSaved::Is_Player_Mode() ? Start_Player_Win_Time_Out() : Show_UI_Win_Lose(Status_Win_Lose::Vampire_Mode_Lose);
}

// Dawn kills every monster; the camera closes in on the first.
void Game_Controller::Start_Player_Win_Time_Out() {
    const Ref<Base_Boss> monster = Boss_Manager::Instance->Get_First_Boss_Live();
    if (!monster) return On_Ready_Open_UI_Win_Time_Out();
    monster->Force_Stop_Move();
    // The callback keeps its own Ref to the monster, which it kills before the wait for the result
    // begins.
    Camera_Movement::Instance->Move_Cam_To_Target(
        monster->Get_Curr_Direction(), monster->Get_Type_Boss(), monster->position(), [this, monster] {
            monster->Force_Boss_Die();
            after(kCloseUpSeconds, [this] { On_Ready_Open_UI_Win_Time_Out(); });
        });
}

// A challenge earns none.
void Game_Controller::IncreaseBonusXpUser(bool is_Win) {
    const Type_Mode_Gameplay mode = DataSaved::Get_Type_Mode_Gameplay_Playing();
    if (!is_Win || mode == Type_Mode_Gameplay::Challenge) return;
    const bool is_New = mode == Type_Mode_Gameplay::Story_Level && Is_Newest_Story_Level();
    const int level = Get_Level_Playing();
    Database::instance->SetXpRewardInGame(is_New ? Experience_For_New_Story_Level(level) : Experience_For_Win(level));
}

void Game_Controller::Show_UI_Win_Lose(Status_Win_Lose status) {
    // The first result stands: a delayed call that arrives after another ending finds the flag set
    // and returns.
    if (std::exchange(m_Is_Show_UI_Win_Lose, true)) return;
    m_Is_End_Level = true;
    engine::clock().set_time_scale(0);
    const bool is_Win = Is_Win(status);
    // Before the next level is unlocked, while this one is still the newest.
    IncreaseBonusXpUser(is_Win);
    if (is_Win && DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story_Level)
        Record_Story_Level_Win();
    // The panel and status are captured by value, so the callback does not need this controller,
    // and the panel is tested before it is opened.
    Ads_Controller::Show_Intertital(is_Win, is_Win, [result = Canvas_In_Game::Instance->m_UI_Win_Lose, status] {
        if (result) result->Open_UI(status);
    });
}
