/*
 * Builds the tutorial's mission card and its dragging hand, and keeps the parts that their own
 * code later fills, plays or turns.
 */
#include "screens/match/tutorial/ui_fake_joystick.h"
#include "screens/match/tutorial/ui_notice_tutorials.h"
#include "screens/widgets/kit.h"

UI_Notice_Tutorials& UI_Notice_Tutorials::Build(Object& object) {
    auto& self = object.add<UI_Notice_Tutorials>();
    object.set_name("UI_Notice_Tutorials");
    const auto card = kit::Card(kit::Edit(object).Size(770, 132), "Card").Fill().Animate(kit::Motion::Open);
    // The whole card is animated, so opening a mission can replay its entrance.
    self.m_Anim = card.animator();
    const auto badge = kit::Plate(card, "Badge", kit::Hue::Gold).Size(112, 96).Left(16, 4);
    self.m_Txt_Step = kit::Text(badge, "Txt_Step", "", kit::kCounterType).At(0, 4);
    // Starts past the badge, which ends at 16 + 112 = 128.
    self.m_Txt_Mission = kit::Text(card, "Txt_Mission", "", 40).Ink().Align_Left().Fill(146, 10, 40, 18);
    return self;
}

// The camera rides on the character, so the hand circles the middle of the screen. At rest it points left.
UI_Fake_Joystick& UI_Fake_Joystick::Build(Object& object) {
    auto& self = object.add<UI_Fake_Joystick>();
    // Hidden until Play_Anim_Hand has a target and an angle.
    const auto guide = kit::Box(kit::Screen(object, "UI_Fake_Joystick"), "Guide").Fill().Hidden();
    self.m_Hand = guide;
    self.m_Rec_Layout_Hand = kit::Box(guide, "Layout_Hand").At(0, 40);
    // The hand sits 250 to the left of its holder's centre, so turning the holder carries it round
    // a circle of that radius.
    kit::Picture(*self.m_Rec_Layout_Hand, "Hand", "controls/hand").At(-250, 0).Animate(kit::Motion::Poke);
    kit::Text(guide, "Hint", {"Drag anywhere to run", "Kéo màn hình để chạy"}, kit::kCounterType)
        .Bottom(100, 315)
        .Animate(kit::Motion::Pulse);
    return self;
}
