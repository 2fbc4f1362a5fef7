/*
 * Drives the switching of the display's children and passes input on. Calls come from the match
 * and from the buttons, and most end in switching a child, opening a popup of Canvas_In_Game, or a
 * call on the character being steered. What is shown depends on the saved play mode and on whether
 * there is a human, both read at the moment of the call, so a change of either shows only when the
 * method runs again.
 */
#include "screens/match/hud/ui_gameplay.h"

#include "engine/ui/image.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "match/boosters/ui_buy_item_support.h"
#include "match/camera/camera_movement.h"
#include "match/characters/character_controller.h"
#include "match/game/game_controller.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"
#include "screens/home/daily_quests/daily_quest_manager.h"
#include "screens/home/daily_quests/ui_daily_quest_ingame.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/hud/cooldown_button.h"
#include "screens/match/hud/match_counters.h"
#include "screens/match/pause/ui_pause.h"
#include "screens/match/roster/layout_mode_defence.h"
#include "screens/match/story/ui_story_mission_in_game.h"

namespace {

constexpr int kTestCoins = 10'000;
constexpr int kTestEnergy = 1'000;

// Asked anew at each joystick event. It is null when there is no game controller, and the three
// joystick methods then do nothing.
Ref<Character_Controller> Steered_Character() {
    return Game_Controller::Instance ? Game_Controller::Instance->Get_Curr_Character_Controller() : nullptr;
}

bool Is_Playing(Type_Mode_Gameplay mode) {
    return DataSaved::Get_Type_Mode_Gameplay_Playing() == mode;
}

}  // namespace

Ref<Data_Player> UI_GamePlay::Human() {
    return Player_Manager::Instance->Get_Data_Player_Current();
}

void UI_GamePlay::on_start() {
    Update_Status_Alert_Quest();
    // Called once by hand before it is connected, so the flames show the saved state from the
    // start and after that follow each signal.
    SetMissionModeStoryLevel();
    Database::instance->mission_Completed.connect(*this, &UI_GamePlay::SetMissionModeStoryLevel);
    m_Layout_Test->set_active(RootManager::Instance && RootManager::Instance->is_Test_Coin_In_Game);
    match_channels().m_Live_Data_Skill_2_Eilif.Set_Value(false);
    match_channels().m_Live_Data_Skill_1_Safeguard.Set_Value(false);
}

void UI_GamePlay::Update_Layout_Mode_Play() {
    const bool is_Defending = DataSaved::Is_Player_Mode();
    m_Layout_Mode_Vampire->set_active(!is_Defending);
    m_Layout_Mode_Defence->object().set_active(is_Defending);
    // Filled only after its object has been switched on, and left alone in the other mode.
    if (is_Defending) m_Layout_Mode_Defence->Set_Data();
}

// Steering and watching exclude each other: the joystick and the camera's own movement are
// switched to opposite states, and the skill, quest and mission buttons can show only while
// watching.
void UI_GamePlay::Set_Active_Joystick(bool isActive) {
    const bool is_Watching = !isActive;
    Canvas_In_Game::Instance->Set_Active_Btn_Join_Stick(isActive);
    Canvas_In_Game::Instance->m_Camera_Movement->set_enabled(is_Watching);
    m_Btn_Skill_1->Set_Shown(is_Watching && Human());
    // The check stands first because it also sets the button's icon. With the operands swapped,
    // the short circuit would skip that while steering.
    m_Btn_Skill_2->Set_Shown(Check_Active_Btn_Skill_2() && is_Watching);
    // This button and the next share one place on the screen. A single play mode can match only
    // one of them, so they do not overlap.
    m_Obj_Btn_Daily_Quest->set_active(is_Watching && Is_Playing(Type_Mode_Gameplay::Story));
    objBtnStoryMisison->set_active(is_Watching && Is_Playing(Type_Mode_Gameplay::Story_Level));
}

void UI_GamePlay::Set_Active_UI_Joystick(bool is_Active) {
    m_UI_Fake_Joystick->set_active(is_Active);
}

void UI_GamePlay::Set_Active_Follow_Me(bool is_Active) {
    m_Obj_Alert_Follow_Me->set_active(is_Active);
}

void UI_GamePlay::Player_Go_To_Bed_Done() {
    m_Layout_Item_Support->set_active(true);
}

void UI_GamePlay::Register_Postion_Player(Type_Player type_Player, Vec2 position) {
    m_Layout_Mode_Defence->Register_Postion_Player(type_Player, position);
}

void UI_GamePlay::Hide_Layout_Item_Support() {
    m_Layout_Item_Support->set_active(false);
    Canvas_In_Game::Instance->m_UI_Buy_Item_Support->Close_UI();
    for (const auto& button : {m_Btn_Skill_1, m_Btn_Skill_2, m_Btn_Golem}) button->Set_Shown(false);
}

void UI_GamePlay::Update_UI_Coin() {
    m_Coin_Counter->Update_UI_Coin();
}

void UI_GamePlay::Update_UI_Enerygy() {
    // Both counters share the base Match_Counter, so the energy is also refreshed through a method
    // named after the coin.
    m_Energy_Counter->Update_UI_Coin();
}

void UI_GamePlay::Update_Status_Alert_Quest() {
    m_Obj_Btn_Alert_Quest->set_active(!Daily_Quest_Manager::Instance->Check_Is_Claimed_All_Quest());
}

void UI_GamePlay::SetMissionModeStoryLevel() {
    // The signal is connected in whichever mode the match runs, so the mode has to be tested here.
    if (Is_Playing(Type_Mode_Gameplay::Story_Level)) SetImaDone();
}

// The flames count the missions; they do not say which.
void UI_GamePlay::SetImaDone() {
    const Database& profile = *Database::instance;
    const bool is_Hard = profile.GetHardLevel();
    const int level = profile.Get_Current_Loading_Level_Story(is_Hard);

    // The count runs down along the icons. With two missions complete it is compared as 2, 1, 0,
    // so the first two icons burn and the third does not. It is signed, so falling below zero
    // keeps the remaining icons unlit.
    auto flames = std::ranges::count(profile.Get_Data_Mission_Complete(level, is_Hard), true);
    for (const Ref<Image>& fire : imgStoryFire) {
        fire->set_sprite(engine::sprite(flames-- > 0 ? "icons/fire-done" : "icons/fire-undone"));
    }
}

void UI_GamePlay::StartMove() {
    if (const auto character = Steered_Character()) {
        // The hand goes away only when there is a character to steer, and End_Move brings it back
        // under the same condition.
        Set_Active_UI_Joystick(false);
        character->Start_Move_By_Joystick();
    }
}

void UI_GamePlay::Move(Vec2 direction) {
    if (const auto character = Steered_Character()) character->On_Move_By_JoyStick(direction);
}

void UI_GamePlay::End_Move() {
    if (const auto character = Steered_Character()) {
        Set_Active_UI_Joystick(true);
        character->End_Move_By_Joystick();
    }
}

void UI_GamePlay::_Btn_Pause_On_Click() {
    SoundController::Play_Sound_Clicks();
    Canvas_In_Game::Instance->m_UI_Pause->Open_UI();
}

void UI_GamePlay::_Btn_Daily_Quest_On_Click() {
    SoundController::Play_Sound_Clicks();
    Canvas_In_Game::Instance->m_UI_Daily_Quest_InGame->Open_UI();
}

void UI_GamePlay::_Btn_Story_Mission_On_Click() {
    SoundController::Play_Sound_Clicks();
    Canvas_In_Game::Instance->m_UI_Story_Mission_InGame->Open_UI();
}

void UI_GamePlay::_Btn_Test_Increase_Coin() {
    if (const auto human = Human()) human->Increase_Coin(kTestCoins, true);
}

void UI_GamePlay::_Btn_Test_Increase_Energy() {
    if (const auto human = Human()) human->Increase_Energy(kTestEnergy, true);
}
