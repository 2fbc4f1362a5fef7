/*
 * Shows a quest as complete or in progress during a match, then has the gameplay HUD refresh its
 * quest alert.
 */
#include "screens/home/daily_quests/ui_daily_quest_ingame.h"

#include "screens/match/canvas_in_game.h"
#include "screens/match/hud/ui_gameplay.h"

void Item_Daily_Quest_InGame::Update_Status_Button() {
    m_Label_Complete->set_active(Is_Complete());
    m_Label_Inprogress->set_active(!Is_Complete());
    if (Canvas_In_Game::Instance) Canvas_In_Game::Instance->m_UI_GamePlay->Update_Status_Alert_Quest();
}
