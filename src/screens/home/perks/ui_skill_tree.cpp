/*
 * Redraws both tracks when the page opens and whenever either balance changes. A purchase needs no
 * call of its own, because Perk::Buy ends with a payment.
 */
#include "screens/home/perks/ui_skill_tree.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "foundation/save/saved_channels.h"
#include "screens/home/perks/item_skill_tree.h"
#include "screens/home/perks/ui_detail_skill_tree.h"

namespace {

constexpr float kGrowthSeconds = 0.4f;
constexpr float kFirstGemGap = 130;  // the gem bar stops short of its first node

}  // namespace

void UI_Skill_Tree::on_enable() {
    saved_channels().m_Live_Data_Coin_Change.OnValueChanged.connect(*this, &UI_Skill_Tree::On_Data_Coin_Change);
    saved_channels().m_Live_Data_Blood_Change.OnValueChanged.connect(*this, &UI_Skill_Tree::On_Data_Coin_Change);
}

void UI_Skill_Tree::on_disable() {
    // Undoes on_enable, so a disabled page gets no updates; OnReadyOpenUI catches up.
    saved_channels().m_Live_Data_Coin_Change.Stop_Listening(*this);
    saved_channels().m_Live_Data_Blood_Change.Stop_Listening(*this);
}

void UI_Skill_Tree::OnReadyOpenUI() {
    m_Scroll_Rect->set_offset(m_Scroll_Rect->max_offset());
    On_Data_Coin_Change();
}

void UI_Skill_Tree::Perpare_Before_Close_UI() {
    m_UI_Detail_Skill_Tree->Close_UI();
}

void UI_Skill_Tree::On_Item_Click(Item_Skill_Tree& node) {
    // Stopped before the bubble opens, since further scrolling would close it at once.
    m_Scroll_Rect->stop();
    m_UI_Detail_Skill_Tree->Open_UI(node);
}

void UI_Skill_Tree::On_Data_Coin_Change() {
    Change_Left_Unlock();
    Change_Right_Unlock();
}

void UI_Skill_Tree::Refresh(Track& track) {
    for (const auto& node : track.nodes) node->On_Ready_Update_UI();

    const int progress = Perk::Get_Progress(track.currency);
    // Before the first gem purchase the bar is 300 - 130 = 170 long.
    const float gap = track.currency == Type_Money::Coin && progress == 0 ? kFirstGemGap : 0;
    const float length = Clamped_Entry(track.nodes, progress)->object().local_position().y - gap;
    // An older growth would go on pulling the bar to its former length. The new one starts from
    // the size reached so far.
    track.growth.kill();
    track.growth = tween::size(*this, *track.bar, {track.bar->size().x, length}, kGrowthSeconds);
}
