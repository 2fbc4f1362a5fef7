#include "match/boosters/ui_buy_item_support.h"
#include "screens/widgets/kit.h"
#include "screens/widgets/no_video.h"

// Low, with the picture beside the words and the buttons, so that it fits beside the player's door while the night goes
// on behind it.
UI_Buy_Item_Support& UI_Buy_Item_Support::Build(Object& object) {
    auto& self = object.add<UI_Buy_Item_Support>();
    // Low enough for its corner and close button to leave a challenge's next-wave button in view.
    constexpr float kPanelY = -150;
    constexpr float kLeftColumn = 230;
    constexpr float kRightColumn = 510;
    const kit::Popup_Parts popup = kit::Popup(object, "UI_Buy_Item_Support", {}, {860, 440});
    popup.panel.At(0, kPanelY);
    popup.close.On_Click(self, &UI_Buy_Item_Support::_Btn_Close_OnClick);
    self.m_Txt_Name = popup.title;

    const auto left = kit::Box(popup.body, "Item").Size(kLeftColumn, 270).Left(0);
    const auto stand = kit::Plate(left, "Stand", kit::Hue::Violet).Size(164).Top(0);
    kit::Rays(stand, "Rays", 170);
    self.m_Icon = kit::Icon(stand, "Icon", {}, 120).At(0, 6).Animate(kit::Motion::Bob);
    const auto stock = kit::Capsule(stand, "Stock").Size(210, 46).Bottom(-20);
    kit::Text(stock, "Txt_Owned", {"Owned", "Đang có"}, kit::kSmallType).Width(120).Left(18).Ink(kit::kLilac);
    self.m_Txt_Number = kit::Text(stock, "Txt_Number").Width(50).Right(18).Ink(kit::kGold);
    self.m_Txt_Gems = kit::Counter(left, "Gems", "icons/gem", kLeftColumn).Bottom(0);

    const auto well = kit::Inset(popup.body, "Description").Size(kRightColumn, 146).Top_Right(0, 0);
    self.m_Txt_Des = kit::Text(well, "Txt_Des", {}, 32).Fill(18, 8, 18, 8).Ink();

    const auto gems = kit::Price_Button(popup.body, "Btn_Buy_By_Gem", "icons/gem").Size(248, 110).Bottom_Right(262, 0);
    gems.On_Click(self, &UI_Buy_Item_Support::_Btn_Buy_By_Gem_OnClick);
    self.m_Txt_Price = gems.caption;
    self.m_BG_Not_Enough_Gem = gems.Cover("BG_Not_Enough_Gem");
    const auto video =
        kit::Video_Button(popup.body, "Btn_Buy_By_Ads", {"Free", "Miễn phí"}).Size(248, 110).Bottom_Right(0, 0);
    video.On_Click(self, &UI_Buy_Item_Support::_Btn_Buy_Buy_Ads_OnClick);
    No_Video_Cover::Add(video.Cover("BG_No_Ads"));
    return self;
}
