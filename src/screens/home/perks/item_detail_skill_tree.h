// What the bubble beside a perk holds: what the perk does, and its price or what it still needs.
#pragma once

#include "foundation/prelude.h"

class Item_Skill_Tree;
class Perk;
class UI_Detail_Skill_Tree;

// The icon of a perk that must be bought first, ticked once it is.
class Item_Require_Skill final : public Component {
public:
    static Item_Require_Skill& Build(Object& object);

    void Set_Type_Skill(const Perk& required);

private:
    Ref<Image> m_Icon;
    Ref<Object> m_Obj_Bought;
};

class Item_Detail_Skill_Tree final : public Component {
public:
    static Item_Detail_Skill_Tree& Build(Object& bubble, UI_Detail_Skill_Tree& popup);

    void Set_Data(Item_Skill_Tree& node);

private:
    void On_Ready_Open_UI(const Perk& perk);
    void Show_Price(const Perk& perk);
    void Init_Data_Requirement(const Perk& perk);
    void _Btn_Buy_OnClick();

    Ref<UI_Detail_Skill_Tree> m_UI_Detail_Skill_Tree;
    Ref<Item_Skill_Tree> m_Item_Skill_Tree;
    Ref<Animator> BgAnim;
    Ref<Label> m_Txt_Name, m_Txt_Descriptions, m_Txt_Price, m_Txt_Night;
    Ref<Image> m_Icon, m_Icon_Type_Price;
    Ref<Object> m_Obj_Btn_Buy, m_BG_Btn_Inactive, m_Obj_Owned;
    Ref<Object> m_Layout_Requirement, m_Layout_Item_Require_Skill, m_Obj_Night;
};
