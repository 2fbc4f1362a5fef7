/*
 * Builds the record of one device at one level from its per-level tables, and searches the build
 * menu's tabs for a device's entry. The tables may differ in length: names and prices are clamped
 * to their last entry, while numbers and requirements become empty past their end. The menu
 * queries share one search and fall back to defaults when it finds nothing.
 */
#include "foundation/data/data_info_turret.h"

namespace {

template <class T>
std::optional<T> Entry_If_Any(const std::vector<T>& table, int level) {
    // With three entries, level 2 gives the last one and level 3 gives nullopt. The signed size
    // keeps the comparison with an int free of wraparound.
    if (level >= std::ssize(table)) return std::nullopt;
    return Exact_Entry(table, level);
}

// A fresh record of the numbers that devices read, so that nothing else a table holds leaks into a level.
std::optional<Model_Skill> Numbers_If_Any(const std::vector<Model_Skill>& table, int level) {
    if (level >= std::ssize(table)) return std::nullopt;
    const Model_Skill& stored = Exact_Entry(table, level);
    return Model_Skill{.coin = stored.coin,
                       .HP = stored.HP,
                       .energy = stored.energy,
                       .damage = stored.damage,
                       .range = stored.range,
                       .speed = stored.speed,
                       .damage_Penetration = stored.damage_Penetration};
}

}  // namespace

// Each table is measured on its own, so a short requirement list can be empty at a level that
// still has numbers.
Model_Info_Turret My_Utils::Get_Data_Info_Turret(const Data_Info_Turret& definition, int level) {
    return {.level = level,
            .type_Turret = definition.type_Turret,
            .model_Names = Clamped_Entry(definition.model_Names, level),
            .description_EN = definition.description_EN,
            .description_VI = definition.description_VI,
            .model_Skills = Numbers_If_Any(definition.model_Skills, level),
            .price_Upgrades = definition.Get_Price_By_Level(level),
            .requirement_Upgrades = Entry_If_Any(definition.m_Requirement_Upgrades, level)};
}

const Model_Tab_Buy_Turret* Data_Tab_Buy_Turret::Get_Model_Tab_Buy_Turret(int index) const {
    // The result points into the tab's own vector, so it must not be kept across a change to that
    // vector.
    return index >= 0 && index < Get_Count_Data() ? &Exact_Entry(m_All_Data_In_Tab, index) : nullptr;
}

const Model_Tab_Buy_Turret* Data_Tab_Buy_Turret_Manager::Find_Entry(Type_Turret type) const {
    for (const Data_Tab_Buy_Turret& tab : m_All_Tab) {
        for (const Model_Tab_Buy_Turret& entry : tab.m_All_Data_In_Tab) {
            if (entry.type_Turret == type) return &entry;
        }
    }
    return nullptr;
}

int Data_Tab_Buy_Turret_Manager::Get_Number_Limit(Type_Turret type) const {
    const Model_Tab_Buy_Turret* entry = Find_Entry(type);
    // A result of 0 can mean a stored 0 or a device that is in no tab; Find_Entry tells them
    // apart.
    return entry ? entry->number_Limited : 0;
}

Type_Buy_Turret Data_Tab_Buy_Turret_Manager::Get_Type_Buy_Turret(Type_Turret type) const {
    const Model_Tab_Buy_Turret* entry = Find_Entry(type);
    return entry ? entry->type_Buy_Turret : Type_Buy_Turret::Unlimited;
}
