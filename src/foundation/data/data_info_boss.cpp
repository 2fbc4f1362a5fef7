/*
 * Builds a monster's working record from the monster table. Outside story levels the caller's
 * difficulty picks the row and the monster variant picks the list; in story levels the hard track
 * decides both. The record holds copies, so changing it leaves the table alone.
 */
#include "foundation/data/data_info_boss.h"

#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"

namespace {

bool Is_Story_Level() {
    return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story_Level;
}

const std::vector<Model_Stat_Boss>& Story_Stats(const Data_Info_Boss& monster) {
    return Database::instance->GetHardLevel() ? monster.m_Stat_Boss_Very_Hard_By_Level : monster.m_Stat_Boss_By_Level;
}

}  // namespace

const Model_Stat_Boss& Data_Info_Boss::Get_Stat_Boss_By_Level(int level) const {
    const bool is_Very_Hard = RootManager::Get_Type_AI_Boss() == Type_AI_Boss::AI_ATK;
    return Clamped_Entry(is_Very_Hard ? m_Stat_Boss_Very_Hard_By_Level : m_Stat_Boss_By_Level, level);
}

const Model_Stat_Boss& Data_Info_Boss::Get_Stat_Boss_Upgrade_Story_Level(int level) const {
    return Clamped_Entry(Story_Stats(*this), level);
}

const Model_Stat_Boss& Data_Info_Boss::StatStoryLevelHard(int level) const {
    return Exact_Entry(Story_Stats(*this), level);
}

// Uses the level as given. The story replacement is made only by the manager's method below, so a
// direct caller must pass the story level itself.
Model_Info_Boss My_Utils::Get_Data_Info_Boss(const Data_Info_Boss& data_Info, Type_Level type_Level) {
    const int level = To_Int(type_Level);
    return {.name_Boss = data_Info.Get_Name_Boss(),
            .type_Boss = data_Info.type_Boss,
            .speed_Attack = data_Info.speed_Attack,
            .XP = Clamped_Entry(data_Info.XP_By_Levels, level),
            .m_Pool_Skill = data_Info.m_Pool_Skill,
            .stat_Boss = Is_Story_Level() ? data_Info.Get_Stat_Boss_Upgrade_Story_Level(level)
                                          : data_Info.Get_Stat_Boss_By_Level(level)};
}

std::optional<Model_Info_Boss> Data_Info_Boss_Manager::Get_Data_Info_Boss(Type_Player monster, Type_Level level) const {
    if (!Is_Monster(monster)) return std::nullopt;
    // The replacement picks the XP row as well as the stats: on the hard track, Easy from the
    // caller becomes Normal, read from the very-hard list.
    if (Is_Story_Level()) level = Database::instance->GetHardLevel() ? Type_Level::Normal : Type_Level::Easy;
    return My_Utils::Get_Data_Info_Boss(Wrapped_Entry(m_All_Info_Boss, Monster_Index(monster)), level);
}
