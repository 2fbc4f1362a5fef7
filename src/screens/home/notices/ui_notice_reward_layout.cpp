/*
 * Builds the two notices on a shared reward band and keeps references to the parts that Open_UI
 * fills.
 */
#include "screens/home/notices/notice_pieces.h"
#include "screens/home/notices/ui_notice_reward.h"

UI_Notice_Reward_Item_Support& UI_Notice_Reward_Item_Support::Build(Object& object) {
    auto& self = object.add<UI_Notice_Reward_Item_Support>();
    const auto band =
        Reward_Band(kit::Screen(object, "UI_Notice_Reward_Item_Support"), {"Boosters", "Vật phẩm hỗ trợ"});
    // The row holds icon and amount side by side, so they pop in as one.
    const auto row = kit::Box(band, "Row").Row(24).At(0, -26).Animate(kit::Motion::Pop);
    self.m_Icon = kit::Icon(row, "Icon", "", 200);
    self.m_Txt_Amount = kit::Text(row, "Amount", {}, kit::kHeroType);
    return self;
}

UI_Notice_Reward_Skin& UI_Notice_Reward_Skin::Build(Object& object) {
    auto& self = object.add<UI_Notice_Reward_Skin>();
    const auto band = Reward_Band(kit::Screen(object, "UI_Notice_Reward_Skin"), {"New character", "Nhân vật mới"});
    // With no amount to show, the icon sits on the band itself and carries the animation.
    self.m_Icon = kit::Icon(band, "Icon", "", 260).At(0, -26).Animate(kit::Motion::Pop);
    return self;
}
