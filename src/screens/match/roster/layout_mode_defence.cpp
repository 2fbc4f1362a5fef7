/*
 * Builds the roster's rows from the players and monster kinds of the current game, and looks
 * player rows up by type. Set_Data has to run before positions are registered, because they are
 * kept in the rows themselves.
 */
#include "screens/match/roster/layout_mode_defence.h"

#include "match/game/game_controller.h"
#include "screens/match/roster/item_ui_boss.h"
#include "screens/match/roster/item_ui_player.h"

void Layout_Mode_Defence::Set_Data() {
    const Game_Controller& game = *Game_Controller::Instance;

    m_Layout_Info_Player->destroy_children();
    // Emptied along with the children, or Find_Row would go on searching the rows of the last
    // roster.
    m_All_Item_PLayer.clear();
    for (const Model_Player_Join_Game& player : game.Get_All_Character_Player_Join_Game()) {
        m_All_Item_PLayer.emplace_back(spawn(Item_UI_Player::Build, m_Layout_Info_Player))->Set_Data(*this, player);
    }

    m_Layout_Info_Boss->destroy_children();
    for (const Model_Info_Level_Boss& kind : game.Get_All_Boss_By_Type()) {
        spawn(Item_UI_Boss::Build, m_Layout_Info_Boss).Set_Data(kind);
    }
}

void Layout_Mode_Defence::Register_Postion_Player(Type_Player type_Player, Vec2 position) {
    // A position for a type with no row is dropped.
    if (const auto row = Find_Row(type_Player)) row->Set_Current_Position(position);
}

bool Layout_Mode_Defence::Get_Is_Can_Click_Item_Player() const {
    // The monster mode does not wait for a human's room.
    if (Game_Controller::Instance->Get_Type_Mode_Play() == Type_Mode_Play::Boss) return true;
    const auto human = Find_Row(Game_Controller::Instance->Get_Player_Curr());
    return human && human->Get_Is_Can_Click();
}

// Gives the first row of that type, or null, which both callers check.
Ref<Item_UI_Player> Layout_Mode_Defence::Find_Row(Type_Player type_Player) const {
    const auto row = std::ranges::find(m_All_Item_PLayer, type_Player, &Item_UI_Player::Get_Type_Player);
    return row != m_All_Item_PLayer.end() ? *row : nullptr;
}
