/*
 * Builds the refill popup: a meter above two offer cards, one for a video and one for gems. The
 * parts that change, which are the fill, its caption and the price, go to members, and
 * OnReadyOpenUI writes them on each showing.
 */
#include "screens/home/counters/ui_refill_energy.h"
#include "screens/widgets/kit.h"
#include "screens/widgets/no_video.h"

namespace {

// A card with a row of candles, under which its button goes.
kit::Picture_Node Offer(Object& parent, const char* name, kit::Words title, int candles) {
    const auto card = kit::Inset(parent, name).Size(396, 500);
    kit::Text(card, "Title", std::move(title), kit::kButtonType).Ink().Width(360).Top(24);
    kit::Rays(card, "Rays", 340).At(0, 26);
    // The negative gap makes the candles overlap. Three of them take 160 + 200 + 160 - 2 × 86 =
    // 348, which fits the card's 396.
    const auto row = kit::Box(card, "Candles").Row(-86).At(0, 30).Animate(kit::Motion::Bob);
    // The middle candle is the larger one: index 1 of three, and index 0 when there is just one.
    for (int i = 0; i < candles; ++i) kit::Icon(row, "Candle", "icons/energy", i == candles / 2 ? 200 : 160);
    return card;
}

}  // namespace

UI_Refill_Energy& UI_Refill_Energy::Build(Object& object) {
    auto& self = object.add<UI_Refill_Energy>();
    const auto popup = kit::Popup(object, "UI_Refill_Energy", {"Energy", "Thể lực"}, {930, 810});
    popup.close.On_Click(self, &UI_Refill_Energy::_Btn_Close_With_Anim_OnClick);
    self.m_Anim_Popup = popup.animator;

    const auto meter = kit::Bar(popup.body, "Meter", {680, 68}, kit::Hue::Gold).Top(26, 20);
    kit::Icon(meter, "Icon", "icons/energy", 110).Left(-60, 8);
    self.m_Meter = meter;
    self.m_Txt_Meter = meter.caption;

    // Two cards and the gap take 2 × 396 + 24 = 816 of the popup's 930.
    const auto offers = kit::Box(popup.body, "Offers").Row(24).Bottom(6);
    const auto one = Offer(offers, "One", {"+1 energy", "+1 thể lực"}, 1);
    No_Video_Cover::Add(kit::Video_Button(one, "Btn_Refill_By_Ads", {"Free", "Miễn phí"})
                            .Bottom(20)
                            .On_Click(self, &UI_Refill_Energy::_Btn_Refill_By_Ads)
                            .Cover("No_Ads"));
    const auto full = Offer(offers, "Full", {"Full refill", "Nạp đầy"}, 3);
    // Built without a number, so that m_Price_Coin remains the one place that sets the price.
    self.m_Txt_Price_Coin = kit::Price_Button(full, "Btn_Refill_By_Coin", "icons/gem")
                                .Bottom(20)
                                .On_Click(self, &UI_Refill_Energy::_Btn_Refill_By_Coin)
                                .caption;
    return self;
}
