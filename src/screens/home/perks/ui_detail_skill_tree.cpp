#include "screens/home/perks/ui_detail_skill_tree.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "foundation/animations.h"
#include "foundation/my_extensions.h"
#include "foundation/my_utils.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/perks/item_skill_tree.h"
#include "screens/home/shop/ui_not_enough_gem.h"
#include "screens/home/shop/wallet.h"

namespace {

constexpr float kRoomAbove = 500;  // a node nearer the top than this gets the bubble below it
constexpr float kEdgeMargin = 20;
constexpr float kTailLength = 26;
constexpr float kTailOffset = 10;  // of its centre, outside the bubble

}  // namespace

void UI_Detail_Skill_Tree::Open_UI(Item_Skill_Tree& node) {
    m_Item_Skill_Tree = node;
    Open_UI();
}

void UI_Detail_Skill_Tree::OnReadyOpenUI() {
    const Perk& perk = m_Item_Skill_Tree->Get_Perk();
    m_Icon->set_sprite(perk.Get_Icon());
    m_Txt_Name->set_text(My_Utils::Get_Content_By_Language(perk.Get_Definition().name_Skill));
    m_Txt_Descriptions->set_text(My_Utils::Get_Content_By_Language(perk.Get_Definition().description_Skill));
    m_Obj_Owned->set_active(perk.Is_Bought());
    m_Obj_Btn_Buy->set_active(!perk.Is_Bought() && perk.Is_Open());
    m_Layout_Requirement->set_active(!perk.Is_Bought() && !perk.Is_Open());
    Show_Price(perk);
    Init_Data_Requirement(perk);
    Place_Beside_Node();
    Animations::Play_Animation(BgAnim, Animations::Open);
}

void UI_Detail_Skill_Tree::Place_Beside_Node() {
    const Widget& area = Widget::of(object());
    const Vec2 node = area.to_local(Widget::of(m_Item_Skill_Tree->object()).canvas_rect().center());
    const bool isTop = area.rect().max.y - node.y >= kRoomAbove;
    const float side = isTop ? 1.f : -1.f;
    const Vec2 half = m_Bubble->size() / 2.f;
    const float reach = area.rect().max.x - half.x - kEdgeMargin;
    const Vec2 centre{std::clamp(node.x, -reach, reach),
                      node.y + side * (Item_Skill_Tree::kRadius + kTailLength + half.y)};
    m_Bubble->object().set_local_position(centre);
    m_Tail->set_local_position({node.x - centre.x, -side * (half.y + kTailOffset)});
    m_Tail->set_rotation(isTop ? 0 : 180);
}

void UI_Detail_Skill_Tree::Show_Price(const Perk& perk) {
    MyExtensions::Set_Text(m_Txt_Price, perk.Get_Definition().price);
    m_Icon_Type_Price->set_sprite(Wallet::Icon(perk.Get_Currency()));
    m_BG_Btn_Inactive->set_active(!perk.Can_Afford());
}

void UI_Detail_Skill_Tree::Init_Data_Requirement(const Perk& perk) {
    MyExtensions::Destroy_All_Children(m_Layout_Item_Require_Skill);
    for (const Perk& required : perk.Get_Required()) Build_Item_Require_Skill(*m_Layout_Item_Require_Skill, required);
    const int night = perk.Get_Definition().night;
    m_Obj_Night->set_active(!My_Utils::Check_Condition_Unlock_Skill_Tree_Night(night));
    m_Txt_Night->set_text(fmt::format("{} {}", My_Utils::Get_Content_By_Language("Night", "Đêm"), night));
}

void UI_Detail_Skill_Tree::_Btn_Buy_OnClick() {
    SoundController::Play_Sound_Clicks();
    const Perk& perk = m_Item_Skill_Tree->Get_Perk();
    if (perk.Is_Bought() || !perk.Is_Open()) return;
    if (!perk.Can_Afford())
        return Canvas_Home::Instance->Get_UI_Not_Enough_Gem().Open_UI(From_UI::UI_Skill_Tree, perk.Get_Currency());
    perk.Buy();
    SoundController::Play_Sounds(Type_Sound::Upgrade_Turret);
    m_Item_Skill_Tree->Play_Anim_Bought();
    Close_UI();
}
