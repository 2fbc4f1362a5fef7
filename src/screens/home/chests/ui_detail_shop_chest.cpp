/*
 * Shows the star odds of one chest in a single box that is moved beside whichever tile asked for
 * it. Open_UI records the tile, stops the page and starts the growing animation before it opens
 * the base UI; OnReadyOpenUI then relies on that tile to place the box and fill in the numbers.
 * Scrolling the page or tapping the box closes it.
 */
#include "screens/home/chests/ui_detail_shop_chest.h"

#include <fmt/format.h>

#include "screens/home/chests/item_shop_chest.h"
#include "screens/widgets/kit.h"

namespace {

// The chest table is checked against these.
struct Odds {
    // One and Two are the upper and lower row of the box. The rates are percentages, and each pair
    // adds up to 100, such as 61 and 39.
    int stars_One, stars_Two, rate_One, rate_Two;
    float box_X;  // from the tile's right edge
};
// Indexed by chest rank, so the order must follow Type_Chest_Rank.
constexpr Odds kOdds[]{{1, 2, 61, 39, -660}, {3, 4, 72, 28, -664}, {4, 5, 40, 60, -672}};

constexpr float kBoxRise = 130;
// The final size, not a starting one: the 560 by 280 box ends up at 448 by 224.
constexpr float kBoxScale = 0.8f;
constexpr float kOpenSeconds = 0.15f;
constexpr float kScrollingSpeed = 0.1f;

}  // namespace

void Item_Detail_Info_Chest::Set_Data(Type_Chest_Rank chest) const {
    const Odds& odds = kOdds[To_Int(chest)];
    Set_Text_Chest(odds.stars_One, odds.stars_Two, odds.rate_One, odds.rate_Two);
}

void Item_Detail_Info_Chest::Set_Text_Chest(int stars_One, int stars_Two, int rate_One, int rate_Two) const {
    m_NumberStar_One->set_text(std::to_string(stars_One));
    m_NumberStar_Two->set_text(std::to_string(stars_Two));
    m_Rate_One->set_text(fmt::format("{}%", rate_One));
    m_Rate_Two->set_text(fmt::format("{}%", rate_Two));
}

UI_Detail_Shop_Chest& UI_Detail_Shop_Chest::Build(Object& object, ScrollView& page) {
    auto& self = object.add<UI_Detail_Shop_Chest>();
    object.set_name("UI_Detail_Shop_Chest");
    self.scrollView = page;
    page.scrolled.connect(self, &UI_Detail_Shop_Chest::Auto_Close_When_Scrolling);

    const auto box = kit::Picture(kit::Edit(object).Loose().Hidden(), "Box", "controls/bubble").Size(560, 280);
    self.BgInfo = box.On_Click(self, &UI_Detail_Shop_Chest::_Btn_Close_OnClick);
    kit::Picture(box, "Tail", "controls/bubble-tail").Rotate(-90).At(-290, -20);
    kit::Text(box, "Title", {"Chances", "Tỉ lệ"}, kit::kButtonType).Ink(kit::kBrown).Top(16);
    // Takes the labels by reference, so each call fills two fields of `info` directly.
    const auto add_row = [&](float top, Ref<Label>& stars, Ref<Label>& rate) {
        const auto row = kit::Inset(box, "Row").Size(480, 76).Top(top);
        stars = kit::Text(row, "Txt_Stars", "", 52).Width(50).Ink().Left(24);
        kit::Icon(row, "Star", "icons/star-yellow", 64).Left(76);
        rate = kit::Text(row, "Txt_Rate", "", 52).Width(200).Align_Right().Ink(kit::kLeaf).Right(24);
    };
    Item_Detail_Info_Chest& info = self.m_Item_Detail_Info_Chest;
    add_row(84, info.m_NumberStar_One, info.m_Rate_One);
    add_row(170, info.m_NumberStar_Two, info.m_Rate_Two);
    return self;
}

void UI_Detail_Shop_Chest::Open_UI(Item_Shop_Chest& chest) {
    m_Item_Shop_Chesst = chest;
    // A page still gliding would trigger Auto_Close_When_Scrolling and close the box at once.
    scrollView->stop();
    // A second tap during the 0.15 seconds of growth lets the running tween finish instead of
    // starting again from zero.
    if (!anim.active()) {
        BgInfo->set_scale(0);
        anim = tween::scale(*this, *BgInfo, kBoxScale, kOpenSeconds);
    }
    Open_UI();
}

void UI_Detail_Shop_Chest::OnReadyOpenUI() {
    const Type_Chest_Rank rank = m_Item_Shop_Chesst->Get_Type_Chest_Rank();
    Object& tile = m_Item_Shop_Chesst->object();
    const float right_Edge = Widget::of(tile).rect().max.x;
    // For a tile 1000 wide and centred on its origin the right edge is 500, so the first chest's
    // -660 puts the box at -160 from the tile's position.
    object().set_local_position(tile.local_position() + Vec2{right_Edge + kOdds[To_Int(rank)].box_X, kBoxRise});
    m_Item_Detail_Info_Chest.Set_Data(rank);
}

void UI_Detail_Shop_Chest::Auto_Close_When_Scrolling() {
    // The speed is compared without its sign, so both directions close the box, while drift of up
    // to 0.1 is ignored.
    if (object().active() && std::abs(scrollView->velocity().y) > kScrollingSpeed) Close_UI();
}
