/*
 * Builds the perk page, its nodes and the detail bubble, and stores in each component the parts
 * that its other methods change later. The page first works out the node heights of both tracks,
 * takes its own height from them, then adds the night signs and the tracks. Gem heights are fitted
 * to the blood rows by night, so the blood track sets the scale. The bubble is laid over the same
 * area as the scroll view and starts inactive; what depends on the chosen perk is filled in when
 * it opens.
 */
#include "screens/home/home_frame.h"
#include "screens/home/perks/item_detail_skill_tree.h"
#include "screens/home/perks/item_skill_tree.h"
#include "screens/home/perks/ui_detail_skill_tree.h"
#include "screens/home/perks/ui_skill_tree.h"
#include "screens/widgets/kit.h"
#include "screens/widgets/numbered_words.h"

namespace {

// Heights are measured from the roots of the two tracks.
constexpr float kRootHeight = 190;        // above the foot of the page
constexpr float m_Length_Standrad = 300;  // of the first node
constexpr float kNodeSpacing = 280;
constexpr float kHeadroom = 200;
constexpr float kTrackX = 290;
constexpr float kBarWidth = 30;

// Row 0 stands at 300, row 1 at 580 and row 2 at 860. Both tracks and the signs take their heights
// from here, so equal rows give exactly equal floats.
float Row_Height(int row) {
    return m_Length_Standrad + kNodeSpacing * static_cast<float>(row);
}

std::vector<float> Blood_Heights(const std::vector<Perk>& blood) {
    std::vector<float> heights;
    for (int row = 0; row < std::ssize(blood); ++row) heights.push_back(Row_Height(row));
    return heights;
}

// A gem perk stands level with the first blood perk of its night, or else right above the gem perk before it.
std::vector<float> Gem_Heights(const std::vector<Perk>& blood) {
    std::vector<float> heights;
    // The row only moves up, so gem perks must come in order of night. With blood nights 1, 1, 2,
    // 2 and gem nights 1, 2, 2, the gems land on rows 0, 2 and 3.
    int row = 0;
    for (const Perk& perk : Perk::Get_Track(Type_Money::Coin)) {
        while (row < std::ssize(blood) && blood[row].Get_Definition().night < perk.Get_Definition().night) ++row;
        // Stepping past the row just used keeps two gem perks from sharing a height. Rows may run
        // on beyond the last blood perk, which can make the gem track the taller one.
        heights.push_back(Row_Height(row++));
    }
    return heights;
}

// A sign between the tracks wherever a later night is needed.
void Build_Night_Signs(Object& page, const std::vector<Perk>& blood, const std::vector<float>& gem_Heights) {
    const auto signs = kit::Box(page, "Nights").Bottom(kRootHeight);
    int last_Night = 0;
    for (int row = 0; row < std::ssize(blood); ++row) {
        const int night = blood[row].Get_Definition().night;
        // The exchange stores this row's night even when the row is skipped. Nights 0, 0, 2, 2, 3
        // give signs at rows 2 and 4; a first night of 0 gets none.
        if (std::exchange(last_Night, night) == night) continue;
        const float y = Row_Height(row);
        // The line starts at the blood track. With a gem node at the same height it is 580 long
        // and spans both tracks, otherwise 290 and ends halfway. The exact float comparison works
        // because both sides come from Row_Height.
        const float length = std::ranges::count(gem_Heights, y) > 0 ? 2 * kTrackX : kTrackX;
        kit::Capsule(signs, "Line", kit::kLilac.with_alpha(0.22f)).Size(length, 8).Left(-kTrackX, y);
        const auto sign = kit::Picture(signs, "Sign", "kit/pill").Size(230, 72).At(10, y);
        sign->set_mode(Image::Mode::Capsule);
        kit::Icon(sign, "Moon", "icons/moon", 76).Left(-14);
        kit::Text(sign, "Txt_Night", kit::Night_Words(night)).Tint(kit::kLilac).Width(146).Right(20);
    }
}

}  // namespace

UI_Skill_Tree& UI_Skill_Tree::Build(Object& object) {
    auto& self = object.add<UI_Skill_Tree>();
    const auto screen = kit::Screen(object, "UI_Skill_Tree", "backdrops/perks");
    // Shared by the scroll view and the bubble's area, so the room the bubble measures is the part
    // of the screen where nodes are visible.
    const auto below_Frame = [](const auto& node) {
        return node.Fill(0, Home_Frame::kCountersHeight, 0, Home_Frame::kTabBarHeight);
    };
    const auto scroll = below_Frame(kit::Scroll(screen, "Tree"));
    // Build_Track finds the page through this reference, so it must be set before the tracks are
    // built.
    self.m_Scroll_Rect = scroll;

    const std::vector<Perk> blood = Perk::Get_Track(Type_Money::Money);
    const std::vector<float> blood_Heights = Blood_Heights(blood), gem_Heights = Gem_Heights(blood);
    Widget& page = scroll.content.widget();
    // With ten blood rows as the taller track, the top node is at 2820 and the page is 190 + 2820
    // + 200 = 3210 high. Calling back() requires at least one perk in both tracks.
    page.resize({page.size().x, kRootHeight + std::max(blood_Heights.back(), gem_Heights.back()) + kHeadroom});
    Build_Night_Signs(scroll.content, blood, gem_Heights);
    self.Build_Track(self.m_Left_Unlock, -kTrackX, blood_Heights);
    self.Build_Track(self.m_Right_Unlock, kTrackX, gem_Heights);
    kit::Text(scroll.content, "Txt_Title", {"Perks", "Đặc quyền"}, 76).Tint(kit::kGold).Width(330).Bottom(170);
    kit::Text(scroll.content, "Txt_Motto", {"Yours on every night", "Hiệu lực mọi đêm"})
        .Tint(kit::kLilac)
        .Width(330)
        .Bottom(124);

    // The tree fades out under the counters.
    const auto band = kit::Solid(screen, "Band", kit::kNight).Size(1080, Home_Frame::kCountersHeight).Top(0);
    kit::Picture(band, "Edge", "kit/fade").Size(1080, 90).Bottom(-90).Tint(kit::kNight)->set_mode(Image::Mode::Stretch);

    auto& detail = UI_Detail_Skill_Tree::Build(below_Frame(kit::Box(screen, "UI_Detail_Skill_Tree")));
    detail.object().set_active(false);
    self.m_UI_Detail_Skill_Tree = detail;
    // The bubble is placed once, when it opens, and would not follow its node, so scrolling closes
    // it.
    scroll->scrolled.connect(detail, &UI_Detail_Skill_Tree::Auto_Close_When_Scrolling);
    // The page itself acts as a button, so a tap beside the nodes closes the bubble.
    scroll.content.object().add<Button>().clicked.connect(detail, &UI_Detail_Skill_Tree::Close_UI);
    return self;
}

void UI_Skill_Tree::Build_Track(Track& track, float x, const std::vector<float>& heights) {
    const bool is_Gem = track.currency == Type_Money::Coin;
    const Color light = is_Gem ? kit::kSky : kit::kCoral;
    const auto root =
        kit::Box(m_Scroll_Rect->content().object(), is_Gem ? "Gem_Track" : "Blood_Track").Bottom(kRootHeight, x);

    // The pipe runs the full height of the track and is 46 wide; insets of 8 on both sides leave a
    // bore of 30, the width of the bar.
    const auto pipe = kit::Solid(root, "Pipe", kit::kInk).Size(kBarWidth + 16, heights.back()).Bottom(0);
    kit::Solid(pipe, "Bore", Color::rgb(0x4A3572)).Fill(8, 0, 8, 0);
    const auto bar =
        kit::Solid(root, "Bar", Color::rgb(is_Gem ? 0x459EF0 : 0xEE4B55)).Size(kBarWidth, m_Length_Standrad);
    // With the pivot at the foot, a change of height moves only the top end, so the bar grows
    // upwards.
    bar.widget().set_pivot({0.5f, 0});
    // The insets of 5 and 17 leave a strip 8 wide along the left side of the bar.
    kit::Solid(bar, "Shine", light).Fill(5, 0, kBarWidth - 13, 0);
    track.bar = bar;

    kit::Glow(root, "Glow", 420, light.with_alpha(0.55f));
    kit::Icon(root, "Well", "kit/medallion", 220);
    kit::Icon(root, "Pile", is_Gem ? "loot/gems-3" : "loot/blood-3", 190).At(0, 8).Animate(kit::Motion::Pulse);

    // Nodes are added in track order, because UI_Skill_Tree::Refresh uses the saved progress as an
    // index into them.
    for (std::size_t place = 0; const Perk& perk : Perk::Get_Track(track.currency)) {
        // Heights count from the root, as the bar does, so a node's local y is also the bar length
        // that reaches it.
        Object& node = kit::Box(root, perk.Get_Kind_Name()).At(0, heights.at(place++));
        track.nodes.emplace_back(Item_Skill_Tree::Build(node, *this, perk));
    }
}

Item_Skill_Tree& Item_Skill_Tree::Build(Object& object, UI_Skill_Tree& tree, Perk perk) {
    auto& self = object.add<Item_Skill_Tree>(tree, perk);
    const auto node = kit::Edit(object).Size(2 * kRadius).On_Click(self, &Item_Skill_Tree::_Btn_Item_On_Click);
    // The second name is the one Play_Anim_Bought plays.
    self.m_Anim_Node = node.Animate(kit::Motion::Rest, "Idle").Animate(kit::Motion::Bump, "Bought").animator();
    self.m_Obj_Bought = kit::Glow(node, "Glow", 340, kit::kGold.with_alpha(0.7f));
    // The gem ring is final here, while a blood ring is replaced on each refresh to show its
    // state.
    self.m_Ring = kit::Picture(node, "Ring", perk.Is_Gem() ? "perks/node-gem" : "perks/node-locked");
    kit::Icon(node, "Icon", perk.Get_Icon(), 120).At(0, 2);
    self.m_Obj_Lock = kit::Icon(node, "Shade", "kit/disc", 152).At(0, 2).Tint(kit::kNight);
    self.m_Obj_Ic_Lock = kit::Icon(node, "Lock", "icons/lock", 68).At(66, 60);
    self.m_Obj_Alert = kit::Red_Dot(node).At(68, 66);

    kit::Chip(node, "Name", perk.Get_Definition().name_Skill).At(0, -kRadius - 4);
    return self;
}

UI_Detail_Skill_Tree& UI_Detail_Skill_Tree::Build(Object& object) {
    auto& self = object.add<UI_Detail_Skill_Tree>();
    // Taps are blocked so that one on the bubble does not reach the page button underneath, which
    // would close it.
    const auto bubble = kit::Picture(object, "Bubble", "controls/bubble").Size(760, 380).Blocks_Taps();
    self.m_Bubble = bubble;
    self.m_Tail = kit::Picture(bubble, "Tail", "controls/bubble-tail");
    self.m_Item_Detail = Item_Detail_Skill_Tree::Build(bubble, self);
    return self;
}

Item_Detail_Skill_Tree& Item_Detail_Skill_Tree::Build(Object& bubble, UI_Detail_Skill_Tree& popup) {
    auto& self = bubble.add<Item_Detail_Skill_Tree>();
    self.m_UI_Detail_Skill_Tree = popup;
    self.BgAnim = kit::Edit(bubble).Animate(kit::Motion::Open, "Open").animator();

    const auto tile = kit::Plate(bubble, "Tile", kit::Hue::Violet).Size(176, 182).Top_Left(34, 34);
    self.m_Icon = kit::Icon(tile, "Icon", "", 130).At(0, 4);
    self.m_Txt_Name =
        kit::Text(bubble, "Txt_Name", "", kit::kButtonType).Ink().Align_Left().Width(490).Top_Left(232, 26);
    self.m_Txt_Descriptions = kit::Text(bubble, "Txt_Descriptions")
                                  .Ink(kit::kBrown)
                                  .Align_Left()
                                  .Align_Top()
                                  .Size(494, 126)
                                  .Top_Left(232, 92);

    const auto foot = kit::Box(bubble, "Foot").Size(690, 120).Bottom(30);
    // The blood icon is a starting value; Show_Price sets the one for the perk's currency.
    const auto buy = kit::Price_Button(foot, "Btn_Buy", "icons/blood").Size(380, 120);
    self.m_Obj_Btn_Buy = buy.On_Click(self, &Item_Detail_Skill_Tree::_Btn_Buy_OnClick);
    self.m_Txt_Price = buy.caption;
    self.m_Icon_Type_Price = buy.icon;
    self.m_BG_Btn_Inactive = buy.Cover("Cannot_Afford");

    // The owned panel, the buy button and the requirements share the foot, since only one of them
    // is active at a time.
    const auto owned = kit::Inset(foot, "Owned").Size(690, 108).Row(16);
    kit::Icon(owned, "Seal", "icons/complete", 80);
    kit::Text(owned, "Txt_Owned", {"Owned", "Đã sở hữu"}, kit::kCounterType).Ink(kit::kLeaf);
    self.m_Obj_Owned = owned;

    const auto needs = kit::Inset(foot, "Requirements").Size(690, 108).Row(22);
    kit::Text(needs, "Txt_Requires", {"Requires", "Cần có"}).Ink(kit::kCrimson);
    // Holds nothing but the required perks, because its children are destroyed on every refill.
    // The night therefore has a box of its own beside it.
    self.m_Layout_Item_Require_Skill = kit::Box(needs, "Perks").Row(8);
    const auto night = kit::Box(needs, "Night").Row(8);
    kit::Icon(night, "Moon", "icons/moon", 72);
    self.m_Txt_Night = kit::Text(night, "Txt_Night").Ink();
    self.m_Obj_Night = night;
    self.m_Layout_Requirement = needs;
    return self;
}

// Spawned once for each required perk whenever the bubble is filled; Set_Type_Skill then sets the
// picture and the tick.
Item_Require_Skill& Item_Require_Skill::Build(Object& object) {
    object.set_name("Item_Require_Skill");
    auto& self = object.add<Item_Require_Skill>();
    const auto tile = kit::Plate(kit::Edit(object).Size(96), "Tile").Fill();
    self.m_Icon = kit::Icon(tile, "Icon", "", 72).At(0, 3);
    self.m_Obj_Bought = kit::Icon(tile, "Tick", "icons/complete", 46).Top_Right(-14, -8);
    return self;
}
