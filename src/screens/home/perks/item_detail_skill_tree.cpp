/*
 * Fills the bubble for one perk and handles its buy button. Set_Data keeps the node and draws its
 * perk; a click later reads the perk back from that node, buys it, plays the node's animation and
 * closes the popup. Nothing here redraws the bubble after a purchase, since it closes.
 */
#include "screens/home/perks/item_detail_skill_tree.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/animations.h"
#include "foundation/my_extensions.h"
#include "foundation/my_utils.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/perks/item_skill_tree.h"
#include "screens/home/perks/ui_detail_skill_tree.h"
#include "screens/home/shop/ui_not_enough_gem.h"
#include "screens/home/shop/wallet.h"
#include "screens/widgets/numbered_words.h"

void Item_Require_Skill::Set_Type_Skill(const Perk& required) {
    m_Icon->set_sprite(required.Get_Icon());
    m_Obj_Bought->set_active(required.Is_Bought());
}

void Item_Detail_Skill_Tree::Set_Data(Item_Skill_Tree& node) {
    m_Item_Skill_Tree = node;
    On_Ready_Open_UI(node.Get_Perk());
}

void Item_Detail_Skill_Tree::On_Ready_Open_UI(const Perk& perk) {
    m_Icon->set_sprite(perk.Get_Icon());
    m_Txt_Name->set_text(My_Utils::Get_Content_By_Language(perk.Get_Definition().name_Skill));
    m_Txt_Descriptions->set_text(My_Utils::Get_Content_By_Language(perk.Get_Definition().description_Skill));
    // Exactly one of the next three is shown: owned, on sale, or still locked. A perk that is
    // bought counts as owned whatever Is_Open says.
    m_Obj_Owned->set_active(perk.Is_Bought());
    m_Obj_Btn_Buy->set_active(!perk.Is_Bought() && perk.Is_Open());
    m_Layout_Requirement->set_active(!perk.Is_Bought() && !perk.Is_Open());
    Show_Price(perk);
    Init_Data_Requirement(perk);
    Animations::Play_Animation(BgAnim, Animations::Open);
}

void Item_Detail_Skill_Tree::Show_Price(const Perk& perk) {
    MyExtensions::Set_Text(m_Txt_Price, perk.Get_Definition().price);
    m_Icon_Type_Price->set_sprite(Wallet::Icon(perk.Get_Currency()));
    // The cover only marks the price as too high. A click is still handled and leads to the popup
    // for the missing currency.
    m_BG_Btn_Inactive->set_active(!perk.Can_Afford());
}

void Item_Detail_Skill_Tree::Init_Data_Requirement(const Perk& perk) {
    // The same bubble serves one perk after another, so the icons of the previous one must go
    // first.
    MyExtensions::Destroy_All_Children(m_Layout_Item_Require_Skill);
    for (const Perk& required : perk.Get_Required())
        spawn(Item_Require_Skill::Build, *m_Layout_Item_Require_Skill).Set_Type_Skill(required);
    const int night = perk.Get_Definition().night;
    // The night is listed only while it is still to be reached; otherwise just the required perks
    // remain.
    m_Obj_Night->set_active(!My_Utils::Check_Condition_Unlock_Skill_Tree_Night(night));
    kit::Set_Words(*m_Txt_Night, kit::Night_Words(night));
}

void Item_Detail_Skill_Tree::_Btn_Buy_OnClick() {
    SoundController::Play_Sound_Clicks();
    const Perk& perk = m_Item_Skill_Tree->Get_Perk();
    // Perk::Buy makes no checks, so they are made here, before anything is saved or paid.
    if (perk.Is_Bought() || !perk.Is_Open()) return;
    if (!perk.Can_Afford())
        return Canvas_Home::Instance->Get_UI_Not_Enough_Gem().Open_UI(From_UI::UI_Skill_Tree, perk.Get_Currency());
    perk.Buy();
    SoundController::Play_Sounds(Type_Sound::Upgrade_Turret);
    m_Item_Skill_Tree->Play_Anim_Bought();
    m_UI_Detail_Skill_Tree->Close_UI();
}
