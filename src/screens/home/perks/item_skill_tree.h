// One perk's node in the tree.
#pragma once

#include "foundation/prelude.h"
#include "screens/home/perks/perk.h"

class UI_Skill_Tree;

class Item_Skill_Tree final : public Component {
public:
    static constexpr float kRadius = 90;

    static Item_Skill_Tree& Build(Object& object, UI_Skill_Tree& tree, Perk perk);
    Item_Skill_Tree(UI_Skill_Tree& tree, Perk perk);

    const Perk& Get_Perk() const { return m_Perk; }
    void On_Ready_Update_UI();
    void Play_Anim_Bought();

private:
    void _Btn_Item_On_Click();

    Ref<UI_Skill_Tree> m_UI_Skill_Tree;
    const Perk m_Perk;
    Ref<Image> m_Ring;
    Ref<Object> m_Obj_Alert, m_Obj_Bought;
    Ref<Image> m_Obj_Lock;      // the shade, until it is bought
    Ref<Object> m_Obj_Ic_Lock;  // the padlock, until it is open
    Ref<Animator> m_Anim_Node;
};
