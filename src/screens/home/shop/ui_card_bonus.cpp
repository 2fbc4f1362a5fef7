/*
 * Lays out the bonus card popup: a card on a background of rays, above a row with a price button
 * and a video button. Closing it plays an animation on the animator that Build has stored.
 */
#include "screens/home/shop/ui_card_bonus.h"

#include "foundation/animations.h"
#include "screens/widgets/kit.h"
#include "screens/widgets/no_video.h"

UI_Card_Bonus& UI_Card_Bonus::Build(Object& object) {
    auto& self = object.add<UI_Card_Bonus>();
    const auto popup = kit::Popup(object, "UI_Card_Bonus", {"Bonus cards", "Thẻ thưởng"}, {860, 730});
    popup.close.On_Click(self, &UI_Card_Bonus::_Btn_Close_With_Anim_OnClick);
    // Play_Anim_Close_UI needs this animator, so it is stored while the popup is built.
    self.m_Anim_Popup = popup.animator;

    const auto well = kit::Inset(popup.body, "Well", kit::kNight).Size(740, 380).Top(6);
    kit::Rays(well, "Rays", 370);
    kit::Icon(well, "Card", "loot/card-legendary", 260).Animate(kit::Motion::Bob);
    const auto row = kit::Box(popup.body, "Buttons").Row(30).Bottom(10);
    // The caption comes from m_Price_Card and reads "20".
    kit::Price_Button(row, "Btn_Buy", "icons/gem", std::to_string(m_Price_Card));
    No_Video_Cover::Add(kit::Video_Button(row, "Btn_Video", {"Free", "Miễn phí"}).Cover("No_Ads"));
    return self;
}

void UI_Card_Bonus::Play_Anim_Close_UI() {
    Animations::Play_Animation_Close(m_Anim_Popup);
}
