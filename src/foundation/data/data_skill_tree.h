// The perks of the blood track and the gem track, and the rule that lights the perk button's alert.
#pragma once

#include <vector>

#include "foundation/data/home_types.h"
#include "foundation/data/model_name.h"
#include "foundation/data/perk_types.h"
#include "foundation/data/table_lookup.h"

// What the perks of both tracks have in common.
struct Perk_Definition {
    Type_Skill_Tree type_Skill_Tree = Type_Skill_Tree::SKill_None;
    Type_Skill_Tree_Gem type_Skill_Tree_Gem = Type_Skill_Tree_Gem::SKill_None;
    Type_Icon_Skill_Tree type_Icon_Skill_Tree{};
    Model_Name name_Skill;
    Model_Name description_Skill;
    int price = 0;
    Type_Money type_Money = Type_Money::Money;
    std::vector<Type_Skill_Tree> conditions;  // blood perks to buy first
    int night = 0;                            // the night to reach first, counted from 1
};

struct Data_Skill_Tree : Perk_Definition {};

struct Data_Skill_Tree_Gem : Perk_Definition {
    std::vector<Type_Skill_Tree_Gem> conditions_Gem;  // these count only while `conditions` is empty
};

struct Data_Skill_Tree_Manager {
    std::vector<Data_Skill_Tree> m_All_Data_Skill_Tree;  // by kind, fillers included
    std::vector<Type_Skill_Tree> m_Tree_Order;           // the nodes on show, from the root up

    const Data_Skill_Tree& Get_Data_Skill_Tree(Type_Skill_Tree type) const {
        return Wrapped_Entry(m_All_Data_Skill_Tree, type);
    }
    bool Check_Can_Update_Skill_Tree() const;
};

struct Data_Skill_Tree_Gem_Manager {
    std::vector<Data_Skill_Tree_Gem> m_All_Data_Skill_Tree_Gem;  // by kind, which is also the order on show

    const Data_Skill_Tree_Gem& Get_Data_Skill_Tree_Gem(Type_Skill_Tree_Gem type) const {
        return Wrapped_Entry(m_All_Data_Skill_Tree_Gem, type);
    }
    bool Check_Can_Update_Skill_Tree_Gem() const;
};
