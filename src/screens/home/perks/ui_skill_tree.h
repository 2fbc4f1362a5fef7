// The perk page: one tall tree, with the perks that cost blood on the left and those that cost gems on the right.
#pragma once

#include <vector>

#include "foundation/base_ui.h"

class UI_Detail_Skill_Tree;

class UI_Skill_Tree final : public Base_UI {
public:
    static UI_Skill_Tree& Build(Object& object);

private:
    Ref<UI_Detail_Skill_Tree> m_UI_Detail_Skill_Tree;
};
