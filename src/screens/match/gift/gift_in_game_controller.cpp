/*
 * Alternates between a flight and a wait by named timers. A tap breaks the cycle, which resumes
 * once the offer or the reward calls Start_CD_Time.
 */
#include "screens/match/gift/gift_in_game_controller.h"

#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/gift/item_gift_in_game.h"
#include "screens/match/gift/ui_gift_in_game.h"

void Gift_In_Game_Controller::Start_Show_Gift() {
    m_Item_Gift_In_Game->Set_Show_Item();
    cancel_all_calls();
    call_later("Auto_Hide_Item", m_Time_Show_Item, [this] { Auto_Hide_Item(); });
}

void Gift_In_Game_Controller::Auto_Hide_Item() {
    m_Item_Gift_In_Game->Start_Move_Outside([this] { Start_CD_Time(); });
}

void Gift_In_Game_Controller::Start_CD_Time() {
    m_Item_Gift_In_Game->object().set_active(false);
    // A repeated call restarts the wait instead of queuing a second show.
    cancel_calls("Start_Show_Gift");
    call_later("Start_Show_Gift", m_CD, [this] { Start_Show_Gift(); });
}

void Gift_In_Game_Controller::_Btn_Item_Gift_On_Click() {
    SoundController::Play_Sound_Clicks();
    DataSaved::Set_Is_Complete_Tut_Gift_In_Game(true);
    Canvas_In_Game::Instance->Get_UI_Gift_In_Game()->Open_UI();
    // Left running, this timer would send the box away and start the wait while the offer is still
    // open.
    cancel_calls("Auto_Hide_Item");
    m_Item_Gift_In_Game->object().set_active(false);
}
