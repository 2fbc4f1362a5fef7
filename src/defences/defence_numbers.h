// What a designer tunes of the golems, the mirror, the trap and the rockets: assets/data/defences.json.
#pragma once

#include <map>

#include "foundation/data/actor_types.h"

class Table_Node;

struct Model_Golem {
    float m_Base_Health = 0, m_Base_Damage = 0;  // at level 0
    float m_Speed_Move_Attack = 0;               // until it first reaches a point of its patrol
    float m_Speed_Move_Loop = 0;                 // from then on
    float m_Range_Detect = 0;
    float m_Range_Protect = 0;  // how far from the door a melee monster is still fought
    float m_Range_Aura = 0;
};

// In seconds.
struct Model_Stun_Device {
    float m_Time_Stun_Boss = 0;
    float m_CD_Trap = 0;
};

struct Defence_Numbers {
    void Read(const Table_Node& root);

    std::map<Type_Golem, Model_Golem> golems;
    Model_Stun_Device mirror, trap;
    float m_CD_Rocket = 0;
};

const Defence_Numbers& defence_numbers();
