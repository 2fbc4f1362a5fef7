// A monster's skill book: how often it has picked each skill, which is that skill's level.
#pragma once

#include <array>

#include "foundation/data/actor_types.h"
#include "foundation/prelude.h"

class Skill_Boss_Controller : public Component {
public:
    void Increase_Skill(Type_Skill_Boss skill) { ++total_Skill_Upgraded.at(To_Int(skill)); }
    int Get_Total_Upgrade_Skill(Type_Skill_Boss skill) const { return total_Skill_Upgraded.at(To_Int(skill)); }
    int Get_Level_Skill(Type_Skill_Boss skill) const { return Get_Total_Upgrade_Skill(skill); }
    bool Check_Has_Skill(Type_Skill_Boss skill) const { return Get_Level_Skill(skill) > 0; }

private:
    std::array<int, kAllMonsterSkills.size()> total_Skill_Upgraded{};
};
