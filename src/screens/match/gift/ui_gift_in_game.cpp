/*
 * Offers the gift and turns the answer into either the reward screen or the box's next wait.
 * Update_Status_Button chooses the free or the video button, and calls itself again later while no
 * video is ready. The tap on the box left no timer running, so each refusal here has to call
 * Start_CD_Time.
 */
#include "screens/match/gift/ui_gift_in_game.h"

#include "engine/ui/widget.h"
#include "foundation/components/ui_log.h"
#include "foundation/sound_controller.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/gift/gift_in_game_controller.h"
#include "screens/match/gift/ui_reward_gift_in_home.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_event.h"
#include "services/outside/while_alive.h"

void UI_Gift_In_Game::OnReadyOpenUI() {
    UI_Log::Add_Logs("UI_Gift_In_Game Open", true);
    // Undoes the zero alpha that _Btn_Ads_OnClick may have left from an earlier showing.
    m_Canvas_Group->set_alpha(1);
    cancel_calls("Update_Status_Button");
    Update_Status_Button();
}

void UI_Gift_In_Game::Perpare_Before_Close_UI() {
    UI_Log::Add_Logs("UI_Gift_In_Game Close", true);
}

// Showing the free offer spends it, taken or not.
void UI_Gift_In_Game::Update_Status_Button() {
    // The exchange returns the old flag: false on the first call, so the offer is free, and true
    // from then on.
    const bool is_Free = !std::exchange(m_Is_Receive_Free_Box, true);
    m_Btn_Free->set_active(is_Free);
    m_Btn_Ads->set_active(!is_Free);
    if (is_Free) return;

    const bool has_Video = Ads_Controller::Is_Avable_Video();
    for (const Ref<Object>& cover : m_All_Bg_No_Ads) cover->set_active(!has_Video);
    if (!has_Video) {
        call_later("Update_Status_Button", Ads_Controller::kVideoCheckSeconds, [this] { Update_Status_Button(); });
    }
}

void UI_Gift_In_Game::_Btn_Free_On_Click() {
    SoundController::Play_Sound_Clicks();
    On_Ready_Receive_Reward(true);
}

void UI_Gift_In_Game::_Btn_Ads_OnClick() {
    SoundController::Play_Sound_Clicks();
    if (!Ads_Controller::Is_Avable_Video()) return Canvas_In_Game::Show_Notice_No_Internet();
    // The panel turns invisible but stays open until the video's result closes it.
    m_Canvas_Group->set_alpha(0);
    Ads_Controller::Show_Video_Reward(While_Alive(*this, [this](bool is_Watched) {
        On_Ready_Receive_Reward(is_Watched);
        if (is_Watched) Firebase_Event::Log_Event_ADS_GIFT_IN_GAME();
    }));
}

void UI_Gift_In_Game::On_Ready_Receive_Reward(bool is_Success) {
    Close_UI();
    if (is_Success) {
        // No wait starts here: claiming the reward starts it.
        Canvas_In_Game::Instance->Get_UI_Reward_Gift_In_Home()->Open_UI();
    } else {
        Gift_In_Game_Controller::Instance->Start_CD_Time();
    }
}

void UI_Gift_In_Game::_Btn_Close_OnClick() {
    Gift_In_Game_Controller::Instance->Start_CD_Time();
    cancel_calls("Update_Status_Button");
    Base_UI::_Btn_Close_OnClick();
}
