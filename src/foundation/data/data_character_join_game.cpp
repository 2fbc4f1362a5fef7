/*
 * Stores the next match's monster counts, adjusted to the saved play mode, in one roster shared by
 * the application.
 */
#include "foundation/data/data_character_join_game.h"

#include "engine/application.h"
#include "foundation/save/data_saved.h"

void Data_Character_Join_Game::Set_Data_Boss_By_Type(std::vector<Model_Info_Level_Boss> all_Boss_By_Type) {
    m_All_Boss_By_Type = std::move(all_Boss_By_Type);
    m_Is_Player_Mode = DataSaved::Get_Type_Mode_Play() == Type_Mode_Play::Player;
    if (m_Is_Player_Mode) return;
    // An equipped kind listed with amount 3 becomes 1; other kinds keep theirs, and an unlisted
    // kind is not added.
    for (Model_Info_Level_Boss& count : m_All_Boss_By_Type) {
        if (count.type_Boss == DataSaved::Get_Skin_Boss_Equipped()) count.amount = 1;
    }
}

Data_Character_Join_Game& match_roster() {
    return engine::app().state<Data_Character_Join_Game>();
}
