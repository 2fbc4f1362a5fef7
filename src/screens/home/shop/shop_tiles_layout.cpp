// The tiles of the shop, other than the chests.
#include <fmt/format.h>

#include "foundation/data/content.h"
#include "screens/home/reward_flight.h"
#include "screens/home/shop/item_buy_money.h"
#include "screens/home/shop/item_shop.h"
#include "screens/home/shop/item_shop_support.h"
#include "screens/home/shop/item_shop_turret.h"
#include "screens/home/shop/ui_shop.h"
#include "screens/home/shop/wallet.h"
#include "screens/widgets/kit.h"
#include "screens/widgets/no_video.h"

namespace {

using kit::Hue;

// Names and sizes the object, then lays a plate over all of it. Callers hang the rest of the tile
// on the returned plate.
kit::Picture_Node Tile(Object& object, std::string name, Vec2 size, Hue hue) {
    object.set_name(std::move(name));
    return kit::Plate(kit::Edit(object).Size(size.x, size.y), "Plate", hue).Fill();
}

// Goods on a dark shelf. They swell on the animator's "Bought".
kit::Picture_Node Goods(Object& shelf, kit::Art art, float side) {
    // The glow is 1.4 times as wide as the goods: a side of 170 gives 238, and 150 gives 210.
    kit::Glow(shelf, "Glow", side * 1.4f, kit::kGold.with_alpha(0.55f));
    // The click handlers play "Bought" by name, so a new name here must be changed there too.
    return kit::Icon(shelf, "Goods", art, side).Animate(kit::Motion::Rest, "Idle").Animate(kit::Motion::Bump, "Bought");
}

// How many the player has, on the corner of a shelf.
kit::Captioned_Node Stock(Object& shelf, std::string name, Hue hue) {
    const auto badge = kit::Icon(shelf, std::move(name), kit::Hued_Sprite("round", hue), 76).Bottom_Right(-14, -12);
    // Badge and label go back as one node, from which a caller can fill a label field, an object
    // field or both.
    return {badge, kit::Text(badge, "Txt_Number", "0").Width(56).At(0, 2)};
}

// Callers fill this by position, so the order of the fields decides which picture goes to the
// left, to the right and in the middle.
struct Offer_Art {
    kit::Art small, middling, large;
};

// A whole section's one offer: heaps of a currency in a burst of light, and how much it is. Returns the largest heap.
Object& Offer(Object& tile, const Offer_Art& art, Color light, kit::Art currency, int amount) {
    // The margin of 190 at the bottom leaves room for the tile's button, whose top is at 28 + 140
    // = 168.
    const auto window = kit::Inset(tile, "Window", kit::kNight.with_alpha(0.6f)).Fill(28, 28, 28, 190);
    // The rays are 860 across but the window is only 720 - 28 - 190 = 502 high, so the box has to
    // clip them.
    kit::Rays(kit::Box(window, "Light").Fill().Clipped(), "Rays", 860, light.with_alpha(0.6f)).At(0, 40);
    kit::Picture(window, "Small", art.small).At(-315, -10);
    kit::Picture(window, "Middling", art.middling).At(315, -10);
    const auto heap = kit::Picture(window, "Large", art.large).Size(420, 350).At(0, 60).Animate(kit::Motion::Bob);
    const auto line = kit::Box(window, "Amount").Size(0, 120).Row(8).Bottom(12);
    kit::Icon(line, "Currency", currency, 96);
    kit::Text(line, "Txt_Amount", fmt::format("+{}", amount), kit::kHeroType);
    // Both tiles keep this as m_Heap, the point from which their rewards take flight.
    return heap;
}

constexpr Vec2 kOfferSize{1000, 720};

}  // namespace

Item_Shop& Item_Shop::Build(Object& object, UI_Shop& shop, Reward_Flight& flight) {
    auto& self = object.add<Item_Shop>();
    self.m_UI_Shop = shop;
    const auto tile = Tile(object, "Free_Gems", kOfferSize, Hue::Blue);
    // The first reward of the pack is also the one that the shop credits, so the figure on the
    // tile matches the payout. The pack must hold at least one reward.
    const int gems = content().shop.Get_Model_Pack(self.m_Type_Pack).list_Reward.at(0).number;
    self.m_Heap = Offer(tile, {"loot/gems-1", "loot/gems-2", "loot/gems-3"}, kit::kSky, "icons/gem", gems);
    self.m_CoinEffect = flight;
    // The shop refreshes this cover through Get_No_Video_Cover, which dereferences the field, so
    // it has to be set here.
    self.m_Bg_No_Ads = No_Video_Cover::Add(kit::Video_Button(tile, "Btn_Free_Gems", {"Free", "Miễn phí"})
                                               .Size(480, 140)
                                               .Bottom(28)
                                               .On_Click(self, &Item_Shop::_Btn_Item_On_Click)
                                               .Cover("No_Ads"));
    return self;
}

Item_Buy_Money& Item_Buy_Money::Build(Object& object, Reward_Flight& flight) {
    auto& self = object.add<Item_Buy_Money>();
    const auto tile = Tile(object, "Blood_Exchange", kOfferSize, Hue::Red);
    self.m_Heap = Offer(tile, {"loot/blood-1", "loot/blood-2", "loot/blood-3"}, kit::kCoral, "icons/blood", kBlood);
    self.m_Money_Effect = flight;
    // The field holds the cover and not the button, and Update_UI turns it on when gems run short.
    // The caption is written once, since kPrice is a constant.
    self.m_BG_Inactive = kit::Price_Button(tile, "Btn_Buy_Blood", "icons/gem", Wallet::Price_Text(kPrice))
                             .Size(480, 140)
                             .Bottom(28)
                             .On_Click(self, &Item_Buy_Money::_Btn_Item_OnClick)
                             .Cover("Too_Dear");
    return self;
}

Item_Shop_Support& Item_Shop_Support::Build(Object& object, Type_Item_Support booster) {
    auto& self = object.add<Item_Shop_Support>(booster);
    // The constructor has looked up the same record for the price; here it gives the name and the
    // description.
    const Data_Item_Support& record = content().boosters.Get_Data_Item_Support(booster);
    const auto tile = Tile(object, Enum_Name(booster), {1000, 296}, Hue::Paper);

    const auto shelf = kit::Plate(tile, "Shelf").Size(244).Left(26, 2);
    self.m_Anim_Goods = Goods(shelf, content().home_Sprites.Get_Icon_Item_Support(booster), 170).animator();
    self.m_Txt_Number = Stock(shelf, "Stock", Hue::Teal);
    kit::Text(tile, "Txt_Name", record.m_Name, 52).Width(660).Align_Left().Ink().Top_Left(308, 28);
    // The right margin of 310 keeps the text clear of the buy button, which takes up 26 + 270 =
    // 296 from that edge.
    kit::Text(tile, "Txt_Description", record.m_Des).Fill(308, 104, 310, 30).Align_Left().Align_Top().Ink(kit::kBrown);

    const auto buy = kit::Price_Button(tile, "Btn_Buy", "icons/gem").Size(270, 130).Bottom_Right(26, 30);
    buy.On_Click(self, &Item_Shop_Support::_Btn_Item_OnClick);
    self.m_Obj_Bg_InActive = buy.Cover("Too_Dear");
    // The button is made without a price. Update_UI writes it through this label, because it
    // changes when the free shield has been taken.
    self.m_Txt_Price = buy.caption;
    // Stays hidden until Update_UI finds the booster free.
    self.m_Obj_Tut_Hand = kit::Hand(buy).At(50, 72).Rotate(135).Scale(0.85f).Hidden();
    return self;
}

Item_Shop_Turret& Item_Shop_Turret::Build(Object& object, Type_Turret device) {
    // Fetched before the component is added, because the constructor copies its type and price
    // from it.
    const Data_Item_Shop_Turret& record = content().shop_Devices.Get_Data_Item_Shop_Turret(device);
    auto& self = object.add<Item_Shop_Turret>(record);
    const Model_Info_Turret about = content().devices.Get_Data_Info_Turret(device, 0);
    const auto tile = Tile(object, Enum_Name(device), {488, 392}, Hue::Paper);

    kit::Text(tile, "Txt_Name", about.model_Names, 38).Width(440).Ink().Top(18);
    const auto shelf = kit::Plate(tile, "Shelf").Size(172).Top_Left(22, 76);
    self.m_Anim_Goods = Goods(shelf, content().match_Sprites.Get_Sprite_Turret(device, 0), 150).animator();
    const auto stock = Stock(shelf, "Stock", Hue::Teal);
    self.m_Obj_Number_On = stock;
    self.m_Txt_Number = stock;
    // Lies in the same corner as the teal badge, and Update_UI shows one of the two. Its label is
    // not kept, so it goes on showing the "0" that Stock gave it.
    self.m_Obj_Number_Off = Stock(shelf, "No_Stock", Hue::Grey);
    // The left margin of 218 clears the shelf, which ends at 22 + 172 = 194, and the bottom one of
    // 138 clears the button, which ends at 16 + 116 = 132.
    kit::Text(tile, "Txt_Description", {about.description_EN, about.description_VI}, kit::kSmallType)
        .Fill(218, 72, 18, 138)
        .Align_Left()
        .Ink(kit::kBrown);

    // The icon follows the currency in the record, as do the payment and the balance the tile
    // listens to.
    const auto buy = kit::Price_Button(tile, "Btn_Buy", Wallet::Icon(record.m_Price.m_Type_Money));
    buy.Size(340, 116).Bottom(16).On_Click(self, &Item_Shop_Turret::_Btn_Item_On_Click);
    self.m_Obj_Bg_InActive = buy.Cover("Too_Dear");
    self.m_Txt_Price = buy.caption;
    self.m_Tut_UI_Hand_Buy_Repair = kit::Hand(buy).At(158, 6).Rotate(45).Scale(0.75f).Hidden();
    return self;
}
