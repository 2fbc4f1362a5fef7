/*
 * Builds the device choice popup and its cards. UI_Select_Turret::Build makes the popup, hides its
 * close button and stacks kCards cards in a column, each laid out by Item_Select_Turret::Build.
 * Both keep references to the widgets that change later; the icon, name and stats start empty.
 */
#include "screens/match/device_choice/ui_select_turret.h"
#include "screens/match/devices/item_stat_upgrade.h"
#include "screens/widgets/kit.h"

Item_Select_Turret& Item_Select_Turret::Build(Object& object) {
    object.set_name("Item_Select_Turret");
    auto& self = object.add<Item_Select_Turret>();
    // The card and both of its buttons share this handler, so a tap on the card's face does the
    // same as one on a button.
    const auto click = &Item_Select_Turret::_Btn_Item_On_Click;
    const auto card = kit::Card(kit::Edit(object).Size(860, 320).On_Click(self, click), "Card").Fill();

    const auto well = kit::Plate(card, "Well").Size(250, 270).Left(22, 4);
    kit::Rays(well, "Rays", 230, kit::kGold.with_alpha(0.7f));
    self.m_Icon = kit::Icon(well, "Icon", "", 210).Animate(kit::Motion::Bob);
    self.m_Txt_Name = kit::Text(card, "Txt_Name", "", 44).Ink().Width(540).Align_Left().Top_Left(296, 20);
    // Widths here depend on each other: the stats end at 296 + 322 = 618 and the button starts at
    // 860 - 22 - 204 = 634, leaving 16 between them.
    self.m_All_Item_Stat = Item_Stat_Upgrade::Build_List(kit::Box(card, "Stats").Size(322, 206).Top_Left(296, 86));

    // Gives both buttons the same size and corner, so they lie exactly on top of each other.
    const auto place = [&](const kit::Button_Node& button) {
        return button.Type(kit::kBodyType).Size(204, 170).Bottom_Right(22, 34).Stacked().On_Click(self, click);
    };
    self.m_Obj_Free = place(kit::Button(card, "Btn_Free", {"Free", "Miễn phí"}).Icon("icons/gift", 72));
    self.m_Obj_Ads = place(kit::Video_Button(card, "Btn_Video", {"Watch", "Xem"}));
    return self;
}

UI_Select_Turret& UI_Select_Turret::Build(Object& object) {
    auto& self = object.add<UI_Select_Turret>();
    // Low enough for its title to leave the count-down above it in view.
    constexpr float kPanelY = -70;
    const auto popup = kit::Popup(object, "UI_Select_Turret", {"Pick a device", "Chọn thiết bị"}, {980, 1200});
    popup.panel.At(0, kPanelY);
    popup.close.Hidden();
    self.m_Anim_Layout = popup.animator;

    const auto cards = kit::Box(popup.body, "Cards").Fill().Column(20);
    for (int i = 0; i < kCards; ++i) self.m_All_Item_Select_Turret.push_back(spawn(Item_Select_Turret::Build, cards));
    return self;
}
