/*
 * Chooses a day's quests from fixed lists or random pools and decides whether a reported match
 * event completes one. A report passes from the quest to its conditions, which normally must all
 * accept that same report. Nothing is stored here: the night, the character and the replay state
 * are read from the saved data on each call, so the same report can give a different answer once
 * the save changes.
 */
#include "foundation/data/data_daily_quest.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"

namespace {

// Days count from 0, so this is the seventh day.
constexpr int kCharacterQuestDay = 6;

// With 7 as the highest unlocked index, loading 6 is a replay and loading 7 is not.
bool Is_Replaying_Earlier_Night() {
    return DataSaved::Get_Current_Loading_Level() < DataSaved::Get_Max_Level_Unlocked_Index();
}

Type_Quest_Daily Pick(const std::vector<Type_Quest_Daily>& pool) {
    constexpr int kRollLimit = 9999;
    return Wrapped_Entry(pool, engine::random().range(0, kRollLimit));
}

// The pool comes by value, so erasing leaves the catalogue intact. The erase drops every copy of
// the unwanted quest, so the pool must hold some other quest too.
Type_Quest_Daily Pick_Other_Than(std::vector<Type_Quest_Daily> pool, Type_Quest_Daily unwanted) {
    std::erase(pool, unwanted);
    return Pick(pool);
}

}  // namespace

bool Model_Condition_Quest::Check_Complete_Quest(Type_Condition_Quest reported, Type_Turret type_Turret,
                                                 int level) const {
    // Looks at the saved character flag and ignores the report, so it can hold together with
    // another condition, such as a win, on a single report.
    if (m_Type_Condition_Quest == Type_Condition_Quest::Use_Character)
        return DataSaved::Get_Is_Same_Character_Quest_Daily();
    if (reported != m_Type_Condition_Quest) return false;
    // A device reports its upgrade only at the quest's level, so the level is not compared here.
    if (reported == Type_Condition_Quest::Upgrade)
        return type_Turret != Type_Turret::None && type_Turret == m_Type_Turret;
    // A target of 5 accepts a reported 5 or 7 but not 4.
    return level >= m_Amount_Or_Level;
}

int Data_Daily_Quest::Get_Sum_Progress() const {
    // A quest with several conditions is one step, done or not; a single condition with amount 5
    // gives a bar of 5. The list must not be empty, or at(0) throws.
    return m_Condition_Quest.size() > 1 ? 1 : m_Condition_Quest.at(0).m_Amount_Or_Level;
}

std::string Data_Daily_Quest::Get_Descriptions() const {
    const std::string text = My_Utils::Get_Content_By_Language(m_Description);
    const int night = DataSaved::Get_Level_Night_Story_Quest() + 1;
    if (m_Type_Quest_Daily == Type_Quest_Daily::Win_And_Use_Character) {
        const Model_Name& name = content().characters.Get_Name_Character(DataSaved::Get_Type_Character_Mission_Daily());
        // Here {0} is the character and {1} the night, unlike the texts below, where {0} is
        // already the night.
        return fmt::format(fmt::runtime(text), My_Utils::Get_Content_By_Language(name), night);
    }
    const int last_Night = RootManager::Instance->Get_Total_Level();
    // A saved night of 4 with 6 levels in total gives 5, 6 and 6. A text may use fewer
    // placeholders, since fmt ignores spare arguments, but a malformed one throws at run time.
    return fmt::format(fmt::runtime(text), night, std::min(night + 1, last_Night), std::min(night + 2, last_Night));
}

bool Data_Daily_Quest::Check_Contain_Quest(Type_Condition_Quest type) const {
    return std::ranges::count(m_Condition_Quest, type, &Model_Condition_Quest::m_Type_Condition_Quest) > 0;
}

bool Data_Daily_Quest::Check_Contain_Turret(Type_Turret type_Turret) const {
    // None is the default device of a condition, so without this test a report with no device
    // would match conditions that name none.
    return type_Turret != Type_Turret::None &&
           std::ranges::count(m_Condition_Quest, type_Turret, &Model_Condition_Quest::m_Type_Turret) > 0;
}

bool Data_Daily_Quest::Check_Win_Alone() const {
    return m_Condition_Quest.size() == 1 && Check_Contain_Quest(Type_Condition_Quest::Win);
}

bool Data_Daily_Quest::Check_Complete_Quest(Type_Condition_Quest reported, Type_Turret type_Turret, int level) const {
    if (Is_Survive_Quest(m_Type_Quest_Daily) && Is_Replaying_Earlier_Night()) return false;
    // One matching device is enough. The general path would need both conditions to pass and
    // compares devices only for upgrades.
    if (m_Type_Quest_Daily == Type_Quest_Daily::Build_1_Of_2_Turret) return Check_Contain_Turret(type_Turret);
    return std::ranges::all_of(m_Condition_Quest, [&](const Model_Condition_Quest& condition) {
        return condition.Check_Complete_Quest(reported, type_Turret, level);
    });
}

std::vector<Type_Quest_Daily> Data_Daily_Quest_Manager::Get_Data_Type_Quest_Daily(int sum_Day_Played) const {
    const std::array fixed_Days{&m_Quest_Day_1, &m_Quest_Day_2, &m_Quest_Day_3};
    // Day 1 returns m_Quest_Day_2. Later days draw afresh on each call, so a caller that needs
    // stable quests has to keep the result.
    if (sum_Day_Played >= 0 && sum_Day_Played < std::ssize(fixed_Days)) return *fixed_Days[sum_Day_Played];
    return {sum_Day_Played == kCharacterQuestDay ? Type_Quest_Daily::Win_And_Use_Character
                                                 : Pick(m_Data_Daily_Quest_Level_1),
            Pick(m_Data_Daily_Quest_Level_2), Pick(m_Data_Daily_Quest_Level_3)};
}

Type_Quest_Daily Data_Daily_Quest_Manager::Get_Random_Quest_Level_2(Type_Quest_Daily type, bool is_Exception) const {
    return is_Exception ? Pick_Other_Than(m_Data_Daily_Quest_Level_2, type) : Pick(m_Data_Daily_Quest_Level_2);
}

Type_Quest_Daily Data_Daily_Quest_Manager::Get_Random_Quest_Level_3(Type_Quest_Daily type, bool is_Exception) const {
    return is_Exception ? Pick_Other_Than(m_Data_Daily_Quest_Level_3, type) : Pick(m_Data_Daily_Quest_Level_3);
}

const Data_Daily_Quest& Data_Daily_Quest_Manager::Get_Data_Daily_Quest(Type_Quest_Daily type) const {
    return Exact_Entry(m_All_Data_Daily_Quest, type);
}
