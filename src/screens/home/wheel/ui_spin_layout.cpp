/*
 * Builds the wheel popup once and fills in the UI_Spin component that it adds. The disc gets one
 * prize for each entry of the free rewards, and those are its children, so turning m_Wheels
 * carries them round while the stand, rim, hub and pointer stay still beside it. The animators go
 * into m_Item_Wheel in sector order, so a sector number finds its prize there.
 */
#include <fmt/format.h>

#include "foundation/data/content.h"
#include "screens/home/home_frame.h"
#include "screens/home/reward_flight.h"
#include "screens/home/wheel/ui_spin.h"
#include "screens/widgets/kit.h"
#include "screens/widgets/no_video.h"

namespace {

constexpr float kPrizeRadius = 240;
constexpr float kDuskEdge = 80;

// Each currency's piles grow with its prizes.
std::string Pile_Of(int sector) {
    const std::vector<int>& amounts = content().free_Rewards.m_Data_Rewards;
    const Type_Reward currency = UI_Spin::Get_Currency(sector);
    // The size is one plus the number of smaller prizes in the same currency: amounts of 10, 20,
    // 20 and 50 give 1, 2, 2 and 4. Equal prizes share a picture.
    int size = 1;
    for (int other = 0; other < std::ssize(amounts); ++other)
        size += UI_Spin::Get_Currency(other) == currency && amounts[other] < amounts[sector];
    return fmt::format("loot/{}-{}", currency == Type_Reward::Coin ? "gems" : "blood", size);
}

Animator& Build_Prize(Object& disc, int sector, int amount) {
    // The spoke is turned and the prize is moved out along it, so the angle sets both its place
    // and its tilt: sector 2 is turned by -120 degrees.
    const auto spoke =
        kit::Box(disc, fmt::format("Sector_{}", sector)).Rotate(-UI_Spin::kSectorDegrees * static_cast<float>(sector));
    const auto prize = kit::Box(spoke, "Prize")
                           .At(0, kPrizeRadius)
                           .Animate(kit::Motion::Rest, "Idle")
                           .Animate(kit::Motion::Bump, "Win");
    kit::Icon(prize, "Pile", Pile_Of(sector), 140).At(0, 14);
    kit::Text(prize, "Txt_Amount", std::to_string(amount), kit::kButtonType).At(0, -66);
    return prize.animator();
}

}  // namespace

UI_Spin& UI_Spin::Build(Object& object, const Canvas_Home& canvas) {
    auto& self = object.add<UI_Spin>();
    // The wheel stands by itself, without the popup's paper.
    const auto popup = kit::Popup(object, "UI_Spin", {"Lucky wheel", "Vòng quay may mắn"}, {940, 1440});
    popup.panel.At(0, -20)->set_enabled(false);
    self.m_Btn_Close = popup.close.On_Click(self, &Base_UI::_Btn_Close_With_Anim_OnClick);
    self.m_Anim_Popup = popup.animator;

    // With no paper to hide the hub, the dimmer deepens below the counters that the prize flies to.
    const Color veil = kit::kNight.with_alpha(0.88f);
    // The solid part begins 40 below the counters and the 80-high edge sits on top of it, so the
    // fade is centred on their lower border.
    const auto dusk = kit::Solid(popup.dimmer, "Dusk", veil).Fill(0, Home_Frame::kCountersHeight + kDuskEdge / 2, 0, 0);
    kit::Picture(dusk, "Edge", "kit/fade")
        .Size(1080, kDuskEdge)
        .Top(-kDuskEdge)
        .Rotate(180)
        .Tint(veil)
        ->set_mode(Image::Mode::Stretch);

    const auto wheel = kit::Box(popup.body, "Wheel").At(0, 150);
    // The rays are 1400 across and the popup only 940 wide, so the body goes first among its
    // siblings to lie beneath them.
    popup.body.object().set_sibling_index(0);
    kit::Rays(wheel, "Rays", 1400, kit::kGold.with_alpha(0.7f));
    kit::Picture(wheel, "Stand", "wheel/stand").At(0, -430);
    self.m_Wheels = kit::Picture(wheel, "Disc", "wheel/disc");
    // At 60 degrees a sector, six amounts fill the circle; a seventh would be turned by -360 and
    // land on the first.
    for (int sector = 0; const int amount : content().free_Rewards.m_Data_Rewards)
        self.m_Item_Wheel.emplace_back(Build_Prize(*self.m_Wheels, sector++, amount));
    kit::Picture(wheel, "Rim", "wheel/rim");
    kit::Picture(wheel, "Hub", "wheel/hub").Animate(kit::Motion::Pulse);
    // The picture hangs 30 below the box's centre, so a turn of m_Pointer swings it about a point
    // above its middle.
    self.m_Pointer = kit::Box(wheel, "Pointer").At(0, 430);
    kit::Picture(*self.m_Pointer, "Picture", "wheel/pointer").At(0, -30);

    // Both spin buttons fill this one box, so they are to be shown one at a time.
    const auto place = kit::Box(popup.body, "Buttons").Size(480, 156).Bottom(20);
    self.m_Obj_Btn_Spin_Free = kit::Button(place, "Btn_Spin_Free", {"Free spin", "Quay miễn phí"})
                                   .Type(kit::kTitleType)
                                   .Fill()
                                   .Animate(kit::Motion::Pulse)
                                   .On_Click(self, &UI_Spin::_Btn_Spin_Free_On_Click);
    const auto video = kit::Video_Button(place, "Btn_Spin_Ads", {"Spin", "Quay"}).Type(kit::kTitleType).Fill();
    self.m_Obj_Btn_Spin_Ads = video.On_Click(self, &UI_Spin::_Btn_Spin_Ads_OnClick);
    No_Video_Cover::Add(video.Cover("No_Ads"));

    const auto wait = kit::Capsule(popup.body, "Count_Down", Color::rgb(0x4A3572)).Size(640, 72).Bottom(-66);
    kit::Icon(wait, "Icon", "icons/clock", 80).Left(-12);
    kit::Text(wait, "Txt_Caption", {"Next free spin in", "Lượt miễn phí sau"}).Tint(kit::kLilac).Width(330).Left(84);
    self.m_Value_Time_Count_Down =
        kit::Text(wait, "Txt_Time", "", kit::kCounterType).Tint(kit::kGold).Width(190).Right(28);
    self.m_Obj_Count_Down = wait;

    // The flight hangs from the root object and not from the popup, and is built after it so as to
    // pass over it.
    self.m_Reward_Flight = Reward_Flight::Build(kit::Box(object, "Reward_Flight"), canvas);
    return self;
}
