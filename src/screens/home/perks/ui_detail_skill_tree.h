// The bubble beside a tapped perk: what it does, and its price or what it still needs.
#pragma once

#include "foundation/base_ui.h"

class Perk;

class UI_Detail_Skill_Tree final : public Base_UI {
public:
    // `object` covers the part of the screen in which the nodes are seen.
    static UI_Detail_Skill_Tree& Build(Object& object);

    using Base_UI::Open_UI;
    void Open_UI(Item_Skill_Tree& node) override;
    void Auto_Close_When_Scrolling() { Close_UI(); }

private:
    // Adds one required perk's icon to a row.
    static void Build_Item_Require_Skill(Object& row, const Perk& required);

    void OnReadyOpenUI() override;
    void Place_Beside_Node();
    void Show_Price(const Perk& perk);
    void Init_Data_Requirement(const Perk& perk);
    void _Btn_Buy_OnClick();

    Ref<Item_Skill_Tree> m_Item_Skill_Tree;
    Ref<Widget> m_Bubble;
    Ref<Object> m_Tail;
    Ref<Animator> BgAnim;
    Ref<Label> m_Txt_Name, m_Txt_Descriptions, m_Txt_Price, m_Txt_Night;
    Ref<Image> m_Icon, m_Icon_Type_Price;
    Ref<Object> m_Obj_Btn_Buy, m_BG_Btn_Inactive, m_Obj_Owned;
    Ref<Object> m_Layout_Requirement, m_Layout_Item_Require_Skill, m_Obj_Night;
};
