/*
 * Builds the shop's objects once, and keeps in UI_Shop the references that its later updates need.
 * Build makes two scrolling pages between the header and the home tab bar, then the tab buttons,
 * then fills each page with titled sections of tiles. The pages have to exist before they are
 * filled, and the Reward_Flight before the treasure page, whose gem and blood pieces take a
 * reference to it. Section heights on the treasure page come from the scroll offsets in UI_Shop,
 * so the two must change together.
 */
#include "engine/animation/rig.h"
#include "engine/graphics/painter.h"
#include "foundation/data/content.h"
#include "screens/home/chests/item_shop_chest.h"
#include "screens/home/chests/ui_detail_shop_chest.h"
#include "screens/home/home_frame.h"
#include "screens/home/reward_flight.h"
#include "screens/home/shop/item_buy_money.h"
#include "screens/home/shop/item_shop.h"
#include "screens/home/shop/item_shop_support.h"
#include "screens/home/shop/item_shop_turret.h"
#include "screens/home/shop/ui_shop.h"
#include "screens/widgets/kit.h"

namespace {

constexpr float kPageTop = Home_Frame::kCountersHeight + 160;
// The part of the canvas a page can show: what is left between the header and the tab bar.
constexpr float kPageHeight = engine::kCanvasSize.y - kPageTop - Home_Frame::kTabBarHeight;
constexpr float kGap = 24;

// A titled column of a page. With a height of 0 it is as tall as what it holds.
kit::Box_Node Section(Object& page, std::string name, kit::Words title, float height = 0) {
    // The height is fixed only where a scroll offset depends on it. Boosters and devices pass
    // none, since their number comes from the content.
    const auto section = kit::Box(page, std::move(name)).Size(engine::kCanvasSize.x, height).Column(kGap);
    section.Gather(0.5f, 1).Padding(0, kGap / 2);
    kit::Ribbon(kit::Box(section, "Heading").Size(680, 126), "Title", std::move(title)).At(0, -8);
    return section;
}

// Makes a piece by its `Build(object, args...)`.
template <class Piece, class... Args>
Piece& Add_Piece(Object& parent, Args&&... args) {
    // The arguments reach Build as lvalues, so a tile that takes a reference gets the caller's own
    // object and not a copy.
    return spawn([&](Object& object) -> Piece& { return Piece::Build(object, args...); }, parent);
}

// The keeper at his counter, at the foot of the first page.
void Add_Shopkeeper(Object& parent) {
    // The keeper and his lamplight share x -270. The bubble sits at 220, and its tail is turned
    // and shifted 260 back towards him.
    const auto stall = kit::Box(parent, "Shopkeeper").Size(1000, 480);
    kit::Glow(stall, "Lamplight", 620, kit::kGold.with_alpha(0.4f)).At(-270, 20);
    kit::Box(stall, "Figure").At(-270, -190).Scale(2.35f).object().add<Rig>("sami", "idle");
    const auto bubble = kit::Picture(stall, "Bubble", "controls/bubble").Size(500, 150).At(220, 140);
    kit::Picture(bubble, "Tail", "controls/bubble-tail").Rotate(-90).At(-260, 0);
    kit::Text(bubble, "Txt_Greeting", {"Open all night. Mind the bats!", "Mở cửa thâu đêm. Coi chừng dơi!"})
        .Fill(30, 16, 30, 20)
        .Ink();
    kit::Plate(stall, "Counter", kit::Hue::Wood).Size(1000, 100).Bottom(0);
    kit::Icon(stall, "Chest", "loot/chest-common-open", 220).Bottom(62, 330);
    kit::Icon(stall, "Purse", "loot/gems-2", 170).Bottom(56, 110);
}

}  // namespace

UI_Shop& UI_Shop::Build(Object& object, const Canvas_Home& canvas) {
    auto& self = object.add<UI_Shop>();
    const auto screen = kit::Screen(object, "UI_Shop", "backdrops/menu");
    const auto add_page = [&](std::string name) -> ScrollView& {
        const auto page = kit::Scroll(screen, std::move(name)).Fill(0, kPageTop, 0, Home_Frame::kTabBarHeight);
        page.content.Column(0);
        return *page;
    };
    // The indexes used here must agree with To_Int of the tab types, because Build_Tab_Buttons and
    // Page() look entries up that way: the treasure page belongs to NONE, the item page to ITEM.
    self.m_Layout_Tab[0].page = add_page("Treasure_Page");
    self.m_Layout_Tab[1].page = add_page("Item_Page");
    self.Build_Tab_Buttons(screen);
    auto& flight = Add_Piece<Reward_Flight>(screen, canvas);
    self.Build_Treasure_Page(*self.m_Layout_Tab[0].page, flight);
    self.Build_Item_Page(*self.m_Layout_Tab[1].page);
    return self;
}

void UI_Shop::Build_Tab_Buttons(Object& screen) {
    const auto bar = kit::Solid(screen, "Header", kit::kNight).Size(engine::kCanvasSize.x, kPageTop).Top(0);
    kit::Solid(bar, "Edge", kit::kInk).Size(engine::kCanvasSize.x, 6).Bottom(-3);
    kit::Back_Button(bar, "Btn_Close").Bottom_Left(24, 8).On_Click(*this, &UI_Shop::_Btn_Close_OnClick);

    const auto add_tab = [&](Type_Tab_Shop_Update_V070 tab, std::string name, kit::Art icon, kit::Words words,
                             float x) {
        const auto button = kit::Tab(bar, std::move(name), std::move(words), {430, 120});
        // The click handler keeps a reference to this entry. That holds because m_Layout_Tab is an
        // array inside the component, whose elements never move as those of a growing vector
        // would.
        Tab_Shop& entry = m_Layout_Tab.at(To_Int(tab));
        entry.m_UI_Shop = *this;
        entry.m_Type_Tab_Shop = tab;
        entry.m_Obj_Btn_Active_Tab = button.on;
        button.Icon(icon, 76).Bottom(8, x).On_Click(*this, [&entry] { entry._Btn_Tab_OnClick(); });
        return button;
    };
    add_tab(Type_Tab_Shop_Update_V070::NONE, "Btn_Treasure", "loot/chest-rare", {"Treasure", "Kho báu"}, -150);
    const auto items =
        add_tab(Type_Tab_Shop_Update_V070::ITEM, "Btn_Items", "icons/backpack", {"Items", "Vật phẩm"}, 296);
    // Stays hidden until the tutorial asks for it. It hangs on the Items button, so it follows
    // that button if the header is rearranged.
    m_Tut_UI_Hand_Tab_Turret = kit::Hand(items).At(70, -24).Hidden();
}

void UI_Shop::Build_Treasure_Page(ScrollView& page, Reward_Flight& flight) {
    Object& column = page.content().object();
    const auto chests = Section(column, "Chests", {"Chests", "Rương báu"}, kGemsOffset);
    // Built before the chest tiles because each of them takes a reference to it, then placed
    // behind them in sibling order once they are all there.
    auto& odds = Add_Piece<UI_Detail_Shop_Chest>(chests, page);
    for (const Type_Chest_Rank rank : kEnumRange<Type_Chest_Rank::Common_Chest, Type_Chest_Rank::Legendary_Chest>) {
        m_All_Tiles.push_back(Add_Piece<Item_Shop_Chest>(chests, rank, odds));
    }
    odds.object().set_sibling_index(chests.object().child_count());

    // The height is the distance to the next section: 2100 - 1200 = 900. The free gem tile has a
    // member of its own and is not in m_All_Tiles.
    const auto gems = Section(column, "Gems", {"Gems", "Đá quý"}, kBloodOffset - kGemsOffset);
    m_Item_Free_Gem = Add_Piece<Item_Shop>(gems, *this, flight);

    // A full page tall, so that the page can slide far enough to bring this heading to the top.
    // The column is 1200 + 900 + kPageHeight high, which leaves 2100 to scroll, exactly
    // kBloodOffset.
    const auto blood = Section(column, "Blood", {"Blood", "Giọt máu"}, kPageHeight);
    Add_Piece<Item_Buy_Money>(blood, flight);
    Add_Shopkeeper(blood);
}

void UI_Shop::Build_Item_Page(ScrollView& page) {
    Object& column = page.content().object();
    const auto boosters = Section(column, "Boosters", {"Boosters", "Hỗ trợ"});
    for (const Data_Item_Support& booster : content().boosters.m_All_Item_Supports) {
        m_All_Tiles.push_back(Add_Piece<Item_Shop_Support>(boosters, booster.m_Type_Item_Support));
    }

    // The grid is a box inside the section, so that the heading keeps the full width above the two
    // columns.
    const auto devices = kit::Box(Section(column, "Devices", {"Backpack", "Ba lô"}), "Grid").Grid(2, kGap);
    for (const Type_Turret device : content().shop_Devices.m_All_Turret) {
        auto& tile = Add_Piece<Item_Shop_Turret>(devices, device);
        m_All_Tiles.push_back(tile);
        // Remembered apart from the other tiles for Update_UI_Item_Turret_Repair. The reference
        // stays unset if the content doesn't list this device.
        if (device == Type_Turret::Repair_Station) m_Item_Shop_Turret_Repair_Station = tile;
    }
    // Empty room below the last row of devices.
    kit::Box(column, "Foot").Size(0, 40);
}
