// The roster of the next match: the waiting room fills it and the match reads it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/data/data_info_level.h"

struct Model_Player_Join_Game {
    std::string name;  // empty for the human
    Type_Level type_Level{};
    Type_Player type_Player = Type_Player::Player_1;
    Type_Character type_Character{};
    int max_Turret_Can_Build = 0;
    bool is_Using_Skin_2 = false;
    Type_Rank_Character type_Rank_Character{};

    Type_Character Get_Type_Character() const { return type_Character; }
    void Set_Type_Character(Type_Character character) { type_Character = character; }
    void Set_Type_Rank_Character(Type_Rank_Character rank) { type_Rank_Character = rank; }
};

// One monster of the night. The entry that the human controls has no kind and no time.
struct Model_Boss {
    bool is_Player_Control = false;
    Type_Level type_Level{};
    Type_Player type_Boss{};
    Model_Time time_Spawn;

    void Set_Model_Boss(bool player_Control, Type_Level level, Type_Player monster, Model_Time time) {
        *this = {player_Control, level, monster, time};
    }
};

struct Data_Character_Join_Game {
    Type_Map type_Map{};
    Type_Player m_Type_Player_Current = Type_Player::Player_1;  // the human's slot, or its kind in the monster mode
    Type_Level m_Type_Level{};
    int m_Level_Boss_Start = 0;
    Model_Time max_Time_Play;
    std::vector<Model_Player_Join_Game> m_All_Player_Join_Game;  // in slot order
    std::vector<Model_Info_Level_Boss> m_All_Boss_By_Type;
    std::vector<Model_Boss> m_All_Boss_Join_Game;
    bool m_Is_Player_Mode = true;

    const std::vector<Model_Player_Join_Game>& Get_All_Player_Join_Game() const { return m_All_Player_Join_Game; }
    const std::vector<Model_Boss>& Get_All_Boss_Join_Game() const { return m_All_Boss_Join_Game; }
    const std::vector<Model_Info_Level_Boss>& Get_All_Boss_By_Type() const { return m_All_Boss_By_Type; }

    void Set_Data_Player_Join_Game(std::vector<Model_Player_Join_Game> players) {
        m_All_Player_Join_Game = std::move(players);
    }
    void Set_Data_Boss_Join_Game(std::vector<Model_Boss> monsters) { m_All_Boss_Join_Game = std::move(monsters); }
    // Also notes the saved play mode; in the monster mode the equipped kind counts once.
    void Set_Data_Boss_By_Type(std::vector<Model_Info_Level_Boss> all_Boss_By_Type);
};

// The application's one roster, which outlives the scenes.
Data_Character_Join_Game& match_roster();
