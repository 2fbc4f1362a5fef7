/*
 * Stops game time while the player chooses between gems and a video, then reports one outcome
 * through a stored action. Open_UI keeps the two actions and the repair count, and OnReadyOpenUI
 * turns the count into a price. Both ways to pay meet in Fix_Door_Success, while a plain close
 * reaches the fail action through Perpare_Before_Close_UI. The success action doubles as the mark
 * that the offer is still open, so it must not be empty.
 */
#include "screens/match/fix_door/ui_fix_door_now.h"

#include "engine/ui/label.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "screens/match/alerts/ui_notice_no_internet.h"
#include "screens/match/canvas_in_game.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_event.h"
#include "services/outside/while_alive.h"

int UI_Fix_Door_Now::Get_Price(int number_Save) {
    // With 2 or more left the price is 5, with 1 it is 10, and with 0 it is 20.
    if (number_Save > 1) return 5;
    return number_Save == 1 ? 10 : 20;
}

void UI_Fix_Door_Now::Open_UI(Action action_Success, Action action_Fail, int number_Save) {
    m_Action_Fix_Door_Success = std::move(action_Success);
    m_Action_Fix_Door_Fail = std::move(action_Fail);
    m_Number_Save = number_Save;
    Open_UI();
}

void UI_Fix_Door_Now::OnReadyOpenUI() {
    engine::clock().set_time_scale(0);
    m_Price_Coin = Get_Price(m_Number_Save);
    m_Txt_Value_Coin->set_text(std::to_string(m_Price_Coin));
    m_Txt_Sum_Coin->set_text(std::to_string(DataSaved::Get_Sum_Coin()));
    // The cover shows only when gems fall short: a balance of 10 against a price of 10 leaves it
    // off.
    m_Bg_Enough_Gem->set_active(DataSaved::Get_Sum_Coin() < m_Price_Coin);
    start_routine(Loop_Check_BG_No_Ads());
}

Routine UI_Fix_Door_Now::Loop_Check_BG_No_Ads() {
    while (true) {
        m_Obj_BG_No_Ads->set_active(!Ads_Controller::Is_Avable_Video());
        co_await engine::wait::seconds(Ads_Controller::kVideoCheckSeconds);
    }
}

void UI_Fix_Door_Now::_Btn_Fix_By_Gem_OnClick() {
    if (!Is_Undecided()) return;
    SoundController::Play_Sound_Clicks();
    if (DataSaved::Get_Sum_Coin() < m_Price_Coin) {
        Canvas_In_Game::Instance->m_UI_Notice_No_Internet->Open_UI(Type_Notice_In_Game::Not_Enough_Gem);
        return;
    }
    DataSaved::Decrease_Coin(m_Price_Coin, true);
    Fix_Door_Success();
}

void UI_Fix_Door_Now::_Btn_Fix_By_Ads_OnClick() {
    if (!Is_Undecided()) return;
    SoundController::Play_Sound_Clicks();
    if (!Ads_Controller::Is_Avable_Video()) return Canvas_In_Game::Show_Notice_No_Internet();
    Ads_Controller::Show_Video_Reward(While_Alive(*this, [this](bool is_Rewarded) {
        // The offer may have been settled while the video ran, and a late result must not settle
        // it again.
        if (Is_Undecided()) On_Video_Ended(is_Rewarded);
    }));
}

void UI_Fix_Door_Now::On_Video_Ended(bool is_Rewarded) {
    if (!is_Rewarded) return Close_UI();
    Fix_Door_Success();
    Firebase_Event::Log_Event_ADS_REVIVE();
}

void UI_Fix_Door_Now::Fix_Door_Success() {
    Decide(m_Action_Fix_Door_Success);
    object().set_active(false);
    DataSaved::Increase_Count_Using_Fix_Door_Now();
}

void UI_Fix_Door_Now::Perpare_Before_Close_UI() {
    if (Is_Undecided()) Decide(m_Action_Fix_Door_Fail);
}

void UI_Fix_Door_Now::Decide(Action outcome) {
    // `outcome` is a copy because the callers pass one of these two members. Both are cleared
    // before the call, so nothing that the action sets off can decide the offer a second time.
    m_Action_Fix_Door_Success = m_Action_Fix_Door_Fail = nullptr;
    engine::clock().set_time_scale(1);
    if (outcome) outcome();
}
