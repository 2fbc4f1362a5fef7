/*
 * Draws one node from the saved state of its perk and passes a tap on to the tree, which opens the
 * bubble. The node stores no state of its own, so On_Ready_Update_UI must run again after a
 * purchase or a change of balance.
 */
#include "screens/home/perks/item_skill_tree.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "foundation/sound_controller.h"
#include "screens/home/perks/ui_skill_tree.h"

namespace {

constexpr float kOpenShade = 0.08f, kLockedShade = 0.55f;

}  // namespace

Item_Skill_Tree::Item_Skill_Tree(UI_Skill_Tree& tree, Perk perk) : m_UI_Skill_Tree(tree), m_Perk(perk) {}

void Item_Skill_Tree::On_Ready_Update_UI() {
    const bool is_Bought = m_Perk.Is_Bought();
    const bool is_On_Sale = !is_Bought && m_Perk.Is_Open();
    // A gem node keeps the ring it was built with.
    if (!m_Perk.Is_Gem())
        m_Ring->set_sprite(engine::sprite(is_Bought    ? "perks/node-owned"
                                          : is_On_Sale ? "perks/node-open"
                                                       : "perks/node-locked"));
    m_Obj_Bought->set_active(is_Bought);
    m_Obj_Lock->object().set_active(!is_Bought);
    // On sale the shade is a faint 0.08, locked it is 0.55; once bought the shade is inactive.
    m_Obj_Lock->set_alpha(is_On_Sale ? kOpenShade : kLockedShade);
    m_Obj_Ic_Lock->set_active(!is_Bought && !is_On_Sale);
    m_Obj_Alert->set_active(is_On_Sale && m_Perk.Can_Afford());
}

void Item_Skill_Tree::Play_Anim_Bought() {
    m_Anim_Node->play("Bought");
}

void Item_Skill_Tree::_Btn_Item_On_Click() {
    SoundController::Play_Sound_Clicks();
    m_UI_Skill_Tree->On_Item_Click(*this);
}
