// How computer owners spend: each character's build plan, and how many turrets each of them may build.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/actor_types.h"
#include "foundation/data/device_types.h"
#include "foundation/data/table_lookup.h"

// Met by `min_Number_Builded` devices or, when that is 0, by the shown level `min_Level`. The kind None stands for
// any kind that the phase weighs.
struct Model_Condition_Phase {
    Type_Turret type_Turret = Type_Turret::None;
    int min_Number_Builded = 0;
    int min_Level = 0;
};

struct Model_Ratio_Turret {
    Type_Turret type_Turret = Type_Turret::None;
    float ratio = 0;
    Type_Turret turret_Receive_Ratio = Type_Turret::None;  // takes this weight once this kind has been drawn
};

// A planner changes the weights as it draws, so it works on copies.
using Model_Condition_Phase_Clone = Model_Condition_Phase;
using Model_Ratio_Turret_Clone = Model_Ratio_Turret;

struct Model_Phase_Character {
    std::string name_Phase;
    std::string description;
    std::vector<Model_Condition_Phase> m_All_Condition;  // all of them end the phase; none makes it last
    std::vector<Model_Ratio_Turret> m_All_Ratio_Turret;
};

namespace My_Utils {
inline Model_Phase_Character Clone_Model_Phase_Character(const Model_Phase_Character& phase) {
    return phase;
}
}  // namespace My_Utils

struct Data_AI_Character {
    Type_Character type_Character{};
    std::vector<Model_Phase_Character> m_All_Phases;

    const Model_Phase_Character& Get_Data_Phase(int index) const { return Clamped_Entry(m_All_Phases, index); }
};

struct Data_AI_Character_Manager {
    std::vector<Data_AI_Character> m_All_AI_Character;

    const Model_Phase_Character& Get_Data_Phase(Type_Character character, int index) const {
        return Exact_Entry(m_All_AI_Character, character).Get_Data_Phase(index);
    }
};

struct Model_Max_Turret_Can_Build {
    int amount = 0;  // players
    Type_Max_Turret type_Max_Turret = Type_Max_Turret::Max_3;
};

struct Case_Max_Turret_Can_Build {
    std::vector<Model_Max_Turret_Can_Build> m_Case_Max_Turret;
};

struct Data_Max_Turret_Can_Build {
    std::vector<Case_Max_Turret_Can_Build> m_All_Case_Max_Turret;

    // The shuffled caps of a random case, one a player.
    std::vector<Type_Max_Turret> Get_Random_Max_Turret() const;
};
