// The monsters: their stats by difficulty, their skills, and how the home screens present them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data/actor_types.h"
#include "foundation/data/home_types.h"
#include "foundation/data/match_types.h"
#include "foundation/data/model_name.h"
#include "foundation/data/table_lookup.h"

// The stats at level 0.
struct Model_Stat_Boss {
    float HP = 0;
    float damage = 0;
    int Amor = 0;  // 100 halves the damage taken
};

// One kind at one difficulty.
struct Model_Info_Boss {
    std::string name_Boss;
    Type_Player type_Boss = Type_Player::Boss_Dracula;
    float speed_Attack = 1;  // seconds between blows
    int XP = 20;             // blows needed for its first level
    std::vector<Type_Skill_Boss> m_Pool_Skill;
    Model_Stat_Boss stat_Boss;
};

struct Data_Info_Boss {
    std::string name_Boss;
    Type_Player type_Boss = Type_Player::Boss_Dracula;
    float speed_Attack = 1;
    float speed_Move = 3;  // tiles a second
    std::vector<Type_Skill_Boss> m_Pool_Skill;
    // These three go by difficulty.
    std::vector<int> XP_By_Levels;
    std::vector<Model_Stat_Boss> m_Stat_Boss_By_Level, m_Stat_Boss_Very_Hard_By_Level;

    const std::string& Get_Name_Boss() const { return name_Boss; }
    const std::vector<Model_Stat_Boss>& Get_Stat_Boss_By_Level() const { return m_Stat_Boss_By_Level; }
    // From the very-hard list while the attacking monster variant is on.
    const Model_Stat_Boss& Get_Stat_Boss_By_Level(int level) const;
    // Both read the very-hard list on the hard story track; the first clamps the level.
    const Model_Stat_Boss& Get_Stat_Boss_Upgrade_Story_Level(int level) const;
    const Model_Stat_Boss& StatStoryLevelHard(int level) const;
};

namespace My_Utils {
Model_Info_Boss Get_Data_Info_Boss(const Data_Info_Boss& data_Info, Type_Level type_Level);
}

struct Data_Info_Boss_Manager {
    std::vector<Data_Info_Boss> m_All_Info_Boss;

    // Nothing for a kind that is no monster. In the story the track stands in for the difficulty.
    std::optional<Model_Info_Boss> Get_Data_Info_Boss(Type_Player monster, Type_Level level) const;
};

struct Data_Skill_Boss {
    Type_Skill_Boss type_Skill_Boss{};
    Model_Name name_Skills, name_Descriptions;
    float time_Exist = 0;  // seconds
    float time_CD = 0;
    int min_Level_Boss = 0;
    int max_Number_Upgrade = 0;  // 0 is unlimited
    float ratio = 0;
};

// A monster's working copy of one skill's values.
struct Model_Info_Skill {
    float time_Exist = 0;
    float time_CD = 0;
    int min_Level_Boss = 0;
    int max_Number_Upgrade = 0;
    float ratio = 0;

    Model_Info_Skill() = default;
    explicit Model_Info_Skill(const Data_Skill_Boss& skill)
        : time_Exist(skill.time_Exist),
          time_CD(skill.time_CD),
          min_Level_Boss(skill.min_Level_Boss),
          max_Number_Upgrade(skill.max_Number_Upgrade),
          ratio(skill.ratio) {}
};

struct Data_Skill_Boss_Manager {
    std::vector<Data_Skill_Boss> m_All_Data_Skill_Boss;

    const Data_Skill_Boss& Get_Data_Skill_Boss(Type_Skill_Boss skill) const {
        return Wrapped_Entry(m_All_Data_Skill_Boss, skill);
    }
};

struct Data_Info_Boss_Home {
    Type_Player type_Boss = Type_Player::Boss_Dracula;
    Model_Name name_Boss, descriptions;
    int price = 0;
    Type_Money type_Money{};
};

struct Data_Info_Home_Boss_Manager {
    std::vector<Data_Info_Boss_Home> m_All_Data_Boss;

    const Data_Info_Boss_Home& Get_Data_Info_Boss(Type_Player monster) const {
        return Exact_Entry(m_All_Data_Boss, Monster_Index(monster));
    }
    int Get_Price(Type_Player monster) const { return Get_Data_Info_Boss(monster).price; }
};
