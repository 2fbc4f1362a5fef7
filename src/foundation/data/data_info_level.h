// One night of a mode: its map, its length, its monsters and when they come, and who else checks in.
#pragma once

#include <utility>
#include <vector>

#include "foundation/data/actor_types.h"
#include "foundation/data/match_types.h"
#include "foundation/data/model_name.h"
#include "foundation/data/table_lookup.h"
#include "foundation/data/value_records.h"

struct Model_Info_Level_Boss {
    Type_Player type_Boss = Type_Player::Boss_Dracula;
    int amount = 0;
};

struct Model_Info_Level_Player {
    Type_Level m_Level_Player{};
    int amount = 0;
};

struct Data_Info_Level {
    Type_Player m_Showdow_Boss = Type_Player::Boss_Dracula;  // the monster on the level's tile
    Model_Name m_Name_Level;
    Type_Map m_Type_Map{};
    Model_Time m_Time_Complete;
    int m_Fake_Number = 0;  // added to the survivor count on a challenge tile
    Type_Level m_Level_Boss{};
    int m_Level_Start = 0;
    std::vector<Model_Info_Level_Boss> m_All_Boss;
    std::vector<Model_Time> m_Time_Spawner_Boss;        // one for each monster, in the order of m_All_Boss
    std::vector<Model_Info_Level_Player> m_All_Player;  // the first player is the human

    void Add_Data_Player(Type_Level level, bool is_Challenge) {
        constexpr int kUsualPlayers = 6;
        m_All_Player = {{level, is_Challenge ? 1 : kUsualPlayers}};
    }
    void Add_Boss(std::vector<Model_Info_Level_Boss> all_Boss) { m_All_Boss = std::move(all_Boss); }
    void Add_Time_Spawner_Boss(std::vector<Model_Time> times) { m_Time_Spawner_Boss = std::move(times); }

    int Get_Count_Player() const {
        int count = 0;
        for (const Model_Info_Level_Player& group : m_All_Player) count += group.amount;
        return count;
    }
};

struct Data_Info_Level_Manager {
    std::vector<Data_Info_Level> m_All_Level;

    const Data_Info_Level& Get_Data_Info_Level(int level) const { return Wrapped_Entry(m_All_Level, level); }
};
