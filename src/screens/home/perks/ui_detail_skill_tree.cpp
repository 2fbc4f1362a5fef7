/*
 * Fills the bubble for the tapped node and places it above or below that node, within the sides of
 * the area.
 */
#include "screens/home/perks/ui_detail_skill_tree.h"

#include "engine/ui/widget.h"
#include "screens/home/perks/item_detail_skill_tree.h"
#include "screens/home/perks/item_skill_tree.h"

namespace {

constexpr float kRoomAbove = 500;  // a node nearer the top than this gets the bubble below it
constexpr float kEdgeMargin = 20;
constexpr float kTailLength = 26;
constexpr float kTailOffset = 10;  // of its centre, outside the bubble

}  // namespace

void UI_Detail_Skill_Tree::Open_UI(Item_Skill_Tree& node) {
    // Stored first, because OnReadyOpenUI reads it.
    m_Item_Skill_Tree = node;
    Open_UI();
}

void UI_Detail_Skill_Tree::OnReadyOpenUI() {
    m_Item_Detail->Set_Data(*m_Item_Skill_Tree);
    Place_Beside_Node();
}

void UI_Detail_Skill_Tree::Place_Beside_Node() {
    const Widget& area = Widget::of(object());
    const Vec2 node = area.to_local(Widget::of(m_Item_Skill_Tree->object()).canvas_rect().center());
    const bool isTop = area.rect().max.y - node.y >= kRoomAbove;
    const float side = isTop ? 1.f : -1.f;
    const Vec2 half = m_Bubble->size() / 2.f;
    // In an area 1080 wide and centred on zero, a bubble of 760 gives 540 - 380 - 20 = 140. A node
    // at -290 then puts the centre at -140 and the tail at -150, still in line with the node.
    const float reach = area.rect().max.x - half.x - kEdgeMargin;
    const Vec2 centre{std::clamp(node.x, -reach, reach),
                      node.y + side * (Item_Skill_Tree::kRadius + kTailLength + half.y)};
    m_Bubble->object().set_local_position(centre);
    m_Tail->set_local_position({node.x - centre.x, -side * (half.y + kTailOffset)});
    m_Tail->set_rotation(isTop ? 0 : 180);
}
