// The perk page: one tall tree, with the perks that cost blood on the left and those that cost gems on the right.
#pragma once

#include <vector>

#include "foundation/base_ui.h"

class UI_Detail_Skill_Tree;

class UI_Skill_Tree final : public Base_UI {
public:
    static UI_Skill_Tree& Build(Object& object);

    void On_Item_Click(Item_Skill_Tree& node);

private:
    // One side of the tree. Its bar rises from the root to the node that is next to be bought.
    struct Track {
        Type_Money currency;
        std::vector<Ref<Item_Skill_Tree>> nodes;  // from the root up
        Ref<Widget> bar;
        Tween growth;
    };

    void Build_Track(Track& track, float x, const std::vector<float>& heights);

    void on_enable() override;
    void on_disable() override;
    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;

    void On_Data_Coin_Change();
    void Change_Left_Unlock() { Refresh(m_Left_Unlock); }
    void Change_Right_Unlock() { Refresh(m_Right_Unlock); }
    void Refresh(Track& track);

    Track m_Left_Unlock{Type_Money::Money, {}, {}, {}};
    Track m_Right_Unlock{Type_Money::Coin, {}, {}, {}};
    Ref<ScrollView> m_Scroll_Rect;
    Ref<UI_Detail_Skill_Tree> m_UI_Detail_Skill_Tree;
};
