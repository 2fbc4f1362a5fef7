// A perk of either track, with the rules for buying it.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "foundation/data/data_skill_tree.h"

class Perk {
public:
    explicit Perk(Type_Skill_Tree kind) : m_Type_Skill_Tree(kind) {}
    explicit Perk(Type_Skill_Tree_Gem kind) : m_Type_Skill_Tree_Gem(kind) {}

    // The perks that one currency buys, from the root of the tree up.
    static std::vector<Perk> Get_Track(Type_Money currency);
    // The place in that track of the perk to buy next, or of the last one when all are bought.
    static int Get_Progress(Type_Money currency);

    // The kind on the other track is SKill_None.
    Type_Skill_Tree Get_Type_Skill_Tree() const { return m_Type_Skill_Tree; }
    Type_Skill_Tree_Gem Get_Type_Skill_Tree_Gem() const { return m_Type_Skill_Tree_Gem; }
    bool Is_Gem() const { return m_Type_Skill_Tree == Type_Skill_Tree::SKill_None; }
    Type_Money Get_Currency() const { return Is_Gem() ? Type_Money::Coin : Type_Money::Money; }
    const Perk_Definition& Get_Definition() const;
    std::string Get_Kind_Name() const;
    engine::Sprite Get_Icon() const;
    // The perks of its own track that come before it.
    std::vector<Perk> Get_Required() const;

    bool Is_Bought() const;
    // Its night is reached and the perks before it are bought.
    bool Is_Open() const;
    bool Can_Afford() const;
    // Tests nothing.
    void Buy() const;

private:
    void Buy_With_Blood() const;
    void Buy_With_Gems() const;

    Type_Skill_Tree m_Type_Skill_Tree = Type_Skill_Tree::SKill_None;
    Type_Skill_Tree_Gem m_Type_Skill_Tree_Gem = Type_Skill_Tree_Gem::SKill_None;
};
