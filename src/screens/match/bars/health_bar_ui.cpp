/*
 * Adds a notice to the story dialogue when a monster's bar dies.
 */
#include "screens/match/bars/health_bar_ui.h"

#include "screens/match/canvas_in_game.h"
#include "screens/match/story/ui_story_dialoge_in_game.h"

void Health_Bar_UI::Update_State_Die(bool is_Force_Die) {
    // Read before the base call, which may change it, so a dead bar sends no second notice.
    const bool was_Alive = !m_Is_Die;
    Base_Health_Bar::Update_State_Die(is_Force_Die);
    if (was_Alive && m_Is_Monster && Canvas_In_Game::Instance) {
        Canvas_In_Game::Instance->Get_UI_Story_Dialogue_In_Game()->On_Monster_Died();
    }
}
