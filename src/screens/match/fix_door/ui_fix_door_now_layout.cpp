/*
 * Builds the popup for the door offer and binds its buttons to the component's handlers. The
 * labels and covers that change with the price, the balance and the adverts are kept in the
 * component's fields, which OnReadyOpenUI and its routine then update.
 */
#include "screens/match/fix_door/ui_fix_door_now.h"
#include "screens/widgets/kit.h"

UI_Fix_Door_Now& UI_Fix_Door_Now::Build(Object& object) {
    auto& self = object.add<UI_Fix_Door_Now>();
    const auto popup = kit::Popup(object, "UI_Fix_Door_Now", {"The door broke!", "Cửa vỡ rồi!"}, {900, 940});
    // Closing here counts as a refusal, since the offer is still undecided at that point.
    popup.close.On_Click(self, &UI_Fix_Door_Now::_Btn_Close_OnClick);

    const auto well = kit::Inset(popup.body, "Well", kit::kNight).Size(780, 440).Top(10);
    kit::Rays(well, "Rays", 430, kit::kCoral);
    kit::Icon(well, "Door", "device-icons/door-1", 340).Animate(kit::Motion::Wiggle);
    kit::Icon(well, "Claws", "icons/mark-attacked", 210).At(0, 0);
    kit::Icon(well, "Wrench", "icons/repair", 170).At(160, -90).Animate(kit::Motion::Bob);
    self.m_Txt_Sum_Coin = kit::Counter(well, "Gems", "icons/gem", 210).Scale(0.85f).Top_Right(4, 14);
    // The well above spans 10 to 450, so a top of 470 leaves a gap of 20.
    kit::Text(popup.body, "Hint", {"Mend it now, before the monster gets in!", "Sửa ngay trước khi quái vật xông vào!"},
              kit::kCounterType)
        .Ink()
        .Size(780, 110)
        .Top(470);

    const auto buttons = kit::Box(popup.body, "Buttons").Row(30).Bottom(14);
    const auto gems = kit::Price_Button(buttons, "Btn_Fix_By_Gem", "icons/gem")
                          .Size(370, 146)
                          .On_Click(self, &UI_Fix_Door_Now::_Btn_Fix_By_Gem_OnClick);
    self.m_Txt_Value_Coin = gems.caption;
    self.m_Bg_Enough_Gem = gems.Cover("No_Gems");
    // The chain ends in Cover, so the field holds the cover and not the button: switching it
    // leaves the button itself in place.
    self.m_Obj_BG_No_Ads = kit::Video_Button(buttons, "Btn_Fix_By_Ads", {"Free", "Miễn phí"})
                               .Size(370, 146)
                               .On_Click(self, &UI_Fix_Door_Now::_Btn_Fix_By_Ads_OnClick)
                               .Cover("No_Ads");
    return self;
}
