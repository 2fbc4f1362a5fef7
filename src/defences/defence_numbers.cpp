/*
 * Turns the parsed defence table into typed numbers, which the accessor at the end hands out from
 * the loaded match content. Read fills one shared Defence_Numbers in place, asking for every
 * figure as a positive float.
 */
#include "defences/defence_numbers.h"

#include "foundation/data/reading/table_node.h"
#include "match/match_content.h"

namespace {

// The designated initialisers have to keep the order in which Model_Golem declares its fields.
Model_Golem Read_Golem(const Table_Node& row) {
    return {.m_Base_Health = row["health"].Positive<float>(),
            .m_Base_Damage = row["damage"].Positive<float>(),
            .m_Speed_Move_Attack = row["run_speed"].Positive<float>(),
            .m_Speed_Move_Loop = row["stroll_speed"].Positive<float>(),
            .m_Range_Detect = row["sight"].Positive<float>(),
            .m_Range_Protect = row["protect_range"].Positive<float>(),
            .m_Range_Aura = row["aura"].Positive<float>()};
}

Model_Stun_Device Read_Stun_Device(const Table_Node& row) {
    // Filled by position: the stun comes first, then the cooldown. Both are floats, so swapping
    // them would still compile.
    return {row["stun"].Positive<float>(), row["cooldown"].Positive<float>()};
}

}  // namespace

void Defence_Numbers::Read(const Table_Node& root) {
    for (const auto& [kind, row] : root["golems"].Rows_By<Type_Golem::Golem_Fire, Type_Golem::Golem_Tree>())
        golems[kind] = Read_Golem(row);
    mirror = Read_Stun_Device(root["mirror"]);
    trap = Read_Stun_Device(root["trap"]);
    m_CD_Rocket = root["seconds_between_rockets"].Positive<float>();
}

const Defence_Numbers& defence_numbers() {
    return match_content().defences;
}
