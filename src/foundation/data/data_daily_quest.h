// The daily-quest catalogue: what each quest asks, when a report completes it, and which three a day gets.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/model_name.h"
#include "foundation/data/value_records.h"

struct Model_Condition_Quest {
    Type_Condition_Quest m_Type_Condition_Quest = Type_Condition_Quest::Win;
    int m_Amount_Or_Level = 0;
    Type_Turret m_Type_Turret = Type_Turret::None;

    bool Check_Complete_Quest(Type_Condition_Quest reported, Type_Turret type_Turret, int level) const;
    bool operator==(const Model_Condition_Quest&) const = default;
};

struct Data_Daily_Quest {
    std::string m_Id_Quest;  // its name in analytics events
    int m_Level = 1;
    Type_Quest_Daily m_Type_Quest_Daily{};
    Model_Name m_Description;  // a format with the placeholders {0}, {1} and {2}
    std::vector<Model_Condition_Quest> m_Condition_Quest;
    Model_Reward m_Reward;

    // The target of the progress bar.
    int Get_Sum_Progress() const;
    // The description in the saved language, with the day's night and character filled in.
    std::string Get_Descriptions() const;
    bool Check_Contain_Quest(Type_Condition_Quest type) const;
    bool Check_Contain_Turret(Type_Turret type_Turret) const;
    bool Check_Win_Alone() const;
    bool Check_Complete_Quest(Type_Condition_Quest reported, Type_Turret type_Turret, int level) const;
};

constexpr bool Is_Survive_Quest(Type_Quest_Daily type) {
    return type >= Type_Quest_Daily::Survive_1_Night && type <= Type_Quest_Daily::Survive_3_Night;
}

struct Data_Daily_Quest_Manager {
    std::vector<Data_Daily_Quest> m_All_Data_Daily_Quest;
    // The random pools, one for each of the day's slots.
    std::vector<Type_Quest_Daily> m_Data_Daily_Quest_Level_1, m_Data_Daily_Quest_Level_2, m_Data_Daily_Quest_Level_3;
    // The fixed quests of the first three days.
    std::vector<Type_Quest_Daily> m_Quest_Day_1, m_Quest_Day_2, m_Quest_Day_3;

    // The three quests of a day; the first day is 0.
    std::vector<Type_Quest_Daily> Get_Data_Type_Quest_Daily(int sum_Day_Played) const;
    // A random quest of the pool; with `is_Exception`, any but `type`.
    Type_Quest_Daily Get_Random_Quest_Level_2(Type_Quest_Daily type, bool is_Exception) const;
    Type_Quest_Daily Get_Random_Quest_Level_3(Type_Quest_Daily type, bool is_Exception) const;
    const Data_Daily_Quest& Get_Data_Daily_Quest(Type_Quest_Daily type) const;
    const std::string& Get_Id_Quest(Type_Quest_Daily type) const { return Get_Data_Daily_Quest(type).m_Id_Quest; }
};
