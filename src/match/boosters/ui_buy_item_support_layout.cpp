#include "match/boosters/ui_buy_item_support.h"
#include "screens/widgets/kit.h"
#include "screens/widgets/no_video.h"

UI_Buy_Item_Support& UI_Buy_Item_Support::Build(Object& object) {
    auto& self = object.add<UI_Buy_Item_Support>();
    // Low enough for its corner and close button to leave a challenge's next-wave button in view.
    constexpr float kPanelY = -150;
    const kit::Popup_Parts popup = kit::Popup(object, "UI_Buy_Item_Support", {}, {860, 860});
    popup.panel.At(0, kPanelY);
    popup.close.On_Click(self, &UI_Buy_Item_Support::_Btn_Close_OnClick);
    self.m_Txt_Name = popup.title;
    self.m_Txt_Gems = kit::Counter(popup.panel, "Gems", "icons/gem", 250).Bottom(-110);

    const auto stand = kit::Plate(popup.body, "Stand", kit::Hue::Violet).Size(280).Top(16);
    kit::Rays(stand, "Rays", 260);
    self.m_Icon = kit::Icon(stand, "Icon", {}, 190).At(0, 6).Animate(kit::Motion::Bob);
    const auto stock = kit::Capsule(stand, "Stock").Size(230, 56).Bottom(-24);
    kit::Text(stock, "Txt_Owned", {"Owned", "Đang có"}, kit::kSmallType).Width(130).Left(22).Ink(kit::kLilac);
    self.m_Txt_Number = kit::Text(stock, "Txt_Number").Width(50).Right(22).Ink(kit::kGold);

    const auto well = kit::Inset(popup.body, "Description").Size(740, 170).Top(346);
    self.m_Txt_Des = kit::Text(well, "Txt_Des", {}, kit::kCounterType).Fill(24, 10, 24, 10).Ink();

    const auto gems = kit::Price_Button(popup.body, "Btn_Buy_By_Gem", "icons/gem").Bottom(14, -190);
    gems.On_Click(self, &UI_Buy_Item_Support::_Btn_Buy_By_Gem_OnClick);
    self.m_Txt_Price = gems.caption;
    self.m_BG_Not_Enough_Gem = gems.Cover("BG_Not_Enough_Gem");
    const auto video = kit::Video_Button(popup.body, "Btn_Buy_By_Ads", {"Free", "Miễn phí"}).Bottom(14, 190);
    video.On_Click(self, &UI_Buy_Item_Support::_Btn_Buy_Buy_Ads_OnClick);
    No_Video_Cover::Add(video.Cover("BG_No_Ads"));
    return self;
}
