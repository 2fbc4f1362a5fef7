// The bubble beside a tapped perk, above it where there is room and otherwise below.
#pragma once

#include "foundation/base_ui.h"

class Item_Detail_Skill_Tree;

class UI_Detail_Skill_Tree final : public Base_UI {
public:
    // `object` covers the part of the screen in which the nodes are seen.
    static UI_Detail_Skill_Tree& Build(Object& object);

    using Base_UI::Open_UI;
    void Open_UI(Item_Skill_Tree& node) override;
    void Auto_Close_When_Scrolling() { Close_UI(); }

private:
    void OnReadyOpenUI() override;
    void Place_Beside_Node();

    Ref<Item_Skill_Tree> m_Item_Skill_Tree;
    Ref<Item_Detail_Skill_Tree> m_Item_Detail;
    Ref<Widget> m_Bubble;
    Ref<Object> m_Tail;
};
