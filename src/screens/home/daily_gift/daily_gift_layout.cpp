/*
 * Builds the popup of the week's gifts, with six equal tiles in a grid and a wide one for the
 * seventh day. Both kinds go through Build_Tile, which takes its measures from a Shape and the
 * key's picture from an optional function. A tile keeps its currency, key, highlight and claimed
 * cover as separate objects in members. The popup adds the tiles in the order of the days, and
 * then the effects that carry rewards out of it.
 */
#include <fmt/format.h>

#include "foundation/components/coin_effect.h"
#include "screens/home/daily_gift/item_daily_gift.h"
#include "screens/home/daily_gift/ui_daily_gift.h"
#include "screens/home/reward_flight.h"
#include "screens/widgets/kit.h"
#include "screens/widgets/no_video.h"

namespace {

// Indexed by the day from zero. If kCount grew without a new entry here, the last pointer would be
// null.
constexpr std::array<const char*, Gift_Day::kCount> kPiles{
    "loot/blood-1", "loot/gems-1", "loot/blood-2", "loot/blood-2", "loot/gems-2", "loot/blood-3", "loot/gems-3"};

kit::Hue Hue_Of(int day) {
    // Tested before the currency, so a key day gets its own colour whatever currency goes with it.
    if (day == Gift_Day::kRareKey || day == Gift_Day::kLegendaryKey) return kit::Hue::Violet;
    return Gift_Day::Currency(day) == Type_Reward::Coin ? kit::Hue::Blue : kit::Hue::Plum;
}

// The local node only refers to the object, which lives on in the tile, so returning a reference
// to it is valid. The signature has to match the pointer that Build_Tile takes.
Object& Build_Rare_Key(Object& tile) {
    const auto key = kit::Box(tile, "Key");
    kit::Icon(key, "Picture", "loot/key-rare", 140);
    kit::Text(key, "Txt_Name", {"Rare key", "Chìa hiếm"}, kit::kCounterType).Width(230).At(0, -96);
    return key;
}

Object& Build_Legendary_Key(Object& tile) {
    const auto key = kit::Box(tile, "Key");
    kit::Icon(key, "Chest", "loot/chest-legendary", 270).At(-220, 10);
    kit::Icon(key, "Picture", "loot/key-legendary", 120).At(-100, -50).Animate(kit::Motion::Wiggle);
    kit::Text(key, "Txt_Name", {"LEGENDARY CHEST", "RƯƠNG HUYỀN THOẠI"}, kit::kTitleType)
        .Tint(kit::kGold)
        .Size(400, 160)
        .At(180, -20);
    return key;
}

// Keys open the shop's chests, so they fly to its tab.
CoinEffect& Build_Key_Effect(Object& popup, const char* key) {
    // The one box both carries the effect and serves as its target, so moving it moves where the
    // key lands.
    const auto shop_Tab = kit::Box(popup, "Key_Effect").Bottom_Left(120, 100);
    return shop_Tab.object().add<CoinEffect>(
        CoinEffect::Setup{.coin = engine::sprite(key), .target = shop_Tab.object(), .coin_Size = 170, .maxCoins = 1});
}

}  // namespace

Item_Daily_Gift& Item_Daily_Gift::Build(Object& object, int day) {
    auto& self = object.add<Item_Daily_Gift>();
    const Shape shape{.width = 272,
                      .pile_Size = 186,
                      .glow_Size = 280,
                      .rays_Size = 400,
                      .amount_Type = kit::kButtonType,
                      .pile = {0, 0},
                      .amount = {0, -96}};
    // Days without a key pass null, and Build_Tile then leaves m_Obj_Key unset.
    self.Build_Tile(object, day, shape, day == Gift_Day::kRareKey ? Build_Rare_Key : nullptr);
    return self;
}

Item_Day_7& Item_Day_7::Build(Object& object) {
    auto& self = object.add<Item_Day_7>();
    // The width matches the grid above, three tiles of 272 and two gaps of 16: 816 + 32 = 848.
    // There is room here for the amount to stand beside the pile and not below it.
    const Shape shape{.width = 848,
                      .pile_Size = 280,
                      .glow_Size = 520,
                      .rays_Size = 700,
                      .amount_Type = kit::kHeroType,
                      .pile = {-220, 4},
                      .amount = {180, -20}};
    // The day is fixed, so this tile is right only in the place of kLegendaryKey.
    self.Build_Tile(object, Gift_Day::kLegendaryKey, shape, Build_Legendary_Key);
    return self;
}

void Item_Daily_Gift::Build_Tile(Object& object, int day, const Shape& shape, Object& (*key)(Object& tile)) {
    const auto tile = kit::Plate(kit::Edit(object).Size(shape.width, 290), "Tile", Hue_Of(day)).Fill();
    // The glow can be larger than the tile, 520 against a height of 290 on the seventh day, so a
    // clipped box inside the rim cuts it off.
    const auto light = kit::Box(tile, "Light").Fill(10, 10, 10, 18).Clipped();
    kit::Glow(light, "Glow", shape.glow_Size, kit::kWhite.with_alpha(0.45f)).At(shape.pile.x, shape.pile.y);

    const auto today = kit::Box(tile, "Today").Fill();
    // The rays get a clipped box of their own, which leaves the rim outside the clipping. Both sit
    // under one object, so a single switch shows or hides the highlight.
    kit::Rays(kit::Box(today, "Light").Fill(10, 10, 10, 18).Clipped(), "Rays", shape.rays_Size)
        .At(shape.pile.x, shape.pile.y);
    kit::Highlight(today, "Rim");
    m_Obj_Highlight = today;

    const auto currency = kit::Box(tile, "Currency");
    kit::Icon(currency, "Pile", kPiles.at(day), shape.pile_Size).At(shape.pile.x, shape.pile.y + 4);
    m_Txt_Amount = kit::Text(currency, "Txt_Amount", "", shape.amount_Type).At(shape.amount.x, shape.amount.y);
    m_Obj_Currency = currency;
    // The key is added next to the currency and doesn't replace it, so a key day has both objects.
    if (key) m_Obj_Key = key(tile);

    const auto claimed = kit::Inset(tile, "Claimed", kit::kNight.with_alpha(0.72f)).Fill(4, 4, 4, 10);
    kit::Icon(claimed, "Seal", "icons/complete", 116).At(0, 14).Animate(kit::Motion::Pop);
    kit::Text(claimed, "Txt_Claimed", {"Claimed", "Đã nhận"}).Tint(kit::kLime).At(0, -54);
    m_Obj_Claimed = claimed;

    // Days count from zero in code and from one on screen. The tag lines up with the amount, which
    // puts it in the middle of a small tile and 180 to the right on the wide one.
    kit::Chip(tile, "Title", {fmt::format("Day {}", day + 1), fmt::format("Ngày {}", day + 1)})
        .Scale(1.15f)
        .Top(18, shape.amount.x);
}

UI_Daily_Gift& UI_Daily_Gift::Build(Object& object, const Canvas_Home& canvas) {
    auto& self = object.add<UI_Daily_Gift>();
    const auto popup = kit::Popup(object, "UI_Daily_Gift", {"Daily gift", "Quà hằng ngày"}, {960, 1330});
    popup.close.On_Click(self, &UI_Daily_Gift::_Btn_Close_OnClick);
    self.m_Anim_Popup = popup.animator;

    kit::Text(popup.body, "Txt_Rule", {"Miss a day and the week starts again.", "Lỡ một ngày là phải bắt đầu lại."})
        .Ink(kit::kBrown)
        .Width(820)
        .Top(4);
    // Two rows of 290 with a gap of 16 make 596, and the next gap and the seventh tile bring the
    // column to 596 + 16 + 290 = 902.
    const auto days = kit::Box(popup.body, "Days").Column(16).Top(70);
    const auto small_Days = kit::Box(days, "First_Six").Grid(3, 16);
    // Stops one short of kCount, so days 0 to 5 are built here and the last follows below. The
    // order matters, as it makes a tile's index in m_Item_Daily equal to its day.
    for (int day = 0; day + 1 < Gift_Day::kCount; ++day)
        self.m_Item_Daily.emplace_back(
            Item_Daily_Gift::Build(kit::Box(small_Days, fmt::format("Day_{}", day + 1)), day));
    self.m_Item_Daily.emplace_back(Item_Day_7::Build(kit::Box(days, "Day_7")));

    const auto buttons = kit::Box(popup.body, "Buttons").Size(848, 140).Row(28).Bottom(14);
    self.m_Btn_Claim = kit::Button(buttons, "Btn_Claim", {"Claim", "Nhận"})
                           .Size(380, 136)
                           .On_Click(self, &UI_Daily_Gift::_Btn_Claim_OnClick);
    // Held as a node first, because both the click handler and the cover for missing videos are
    // attached to it. The caption takes its number from kVideoFactor, so it changes along with the
    // constant.
    const auto video =
        kit::Video_Button(buttons, "Btn_Claim_Ads",
                          {fmt::format("Claim ×{}", kVideoFactor), fmt::format("Nhận ×{}", kVideoFactor)})
            .Size(400, 136);
    self.m_Btn_Claim_Ads = video.On_Click(self, &UI_Daily_Gift::_Btn_Claim_Ads_OnClick);
    No_Video_Cover::Add(video.Cover("No_Ads"));
    const auto come_Back = kit::Box(buttons, "Come_Back").Row(18);
    kit::Icon(come_Back, "Icon", "icons/calendar", 88);
    kit::Text(come_Back, "Txt_Come_Back", {"Come back tomorrow!", "Hẹn gặp lại ngày mai!"}, kit::kButtonType).Ink();
    self.m_Obj_Come_Back = come_Back;

    // The effects hang on the popup's outer object and not on the panel's body, so the key's
    // target is measured from the corner of the whole screen.
    self.m_Reward_Flight = Reward_Flight::Build(kit::Box(object, "Reward_Flight"), canvas);
    // An effect receives its sprite when it is made, so the two kinds of key need one each.
    self.m_Rare_Key_Effect = Build_Key_Effect(object, "loot/key-rare");
    self.m_Legendary_Key_Effect = Build_Key_Effect(object, "loot/key-legendary");
    return self;
}
