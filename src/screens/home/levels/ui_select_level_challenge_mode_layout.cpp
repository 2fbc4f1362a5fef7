/*
 * Builds the row of a challenge night and the page that lists such rows. The cell has two plates,
 * one for each state of the lock, with the shared content laid over them, and its nodes go into
 * the fields that the binding code fills.
 */
#include "screens/home/levels/night_pictures.h"
#include "screens/home/levels/ui_select_level_challenge_mode.h"
#include "screens/widgets/kit.h"

Item_Level_Mode_Challenge& Item_Level_Mode_Challenge::Build(Object& object) {
    auto& self = object.add<Item_Level_Mode_Challenge>();
    const auto cell = kit::Box(kit::Edit(object).Size(1000, 228), "Cell")
                          .Fill()
                          .On_Click(self, &Item_Level_Mode_Challenge::OnSelected);
    // One node is both the container and the button. SetData hides it for a missing night, while
    // the outer object with the component stays active.
    self.container = cell;
    self.levelButton = cell.button();

    const auto locked = kit::Plate(cell, "Locked").Fill();
    kit::Icon(locked, "Lock", "icons/lock", 112).Right(52, 4);
    self.m_Layout_Lock = locked;
    const auto unlocked = kit::Plate(cell, "Unlocked", kit::Hue::Blue).Fill();
    const auto play = kit::Icon(unlocked, "Play", kit::Hued_Sprite("round", kit::Hue::Green), 136).Right(40, 2);
    kit::Icon(play, "Icon", "icons/play", 76).At(4, 4);
    self.m_Layout_Unlock = unlocked;

    // The den and the texts belong to the cell and not to a plate, so they show on locked nights
    // too.
    const auto den = kit::Inset(cell, "Den", kit::kNight).Size(200, 176).Left(24, 4);
    kit::Glow(den, "Glow", 230, Color::rgb(0xFF6BA8, 0.75f));
    self.m_Icon_Boss = kit::Icon(den, "Monster", "", 176);
    self.levelNumberText = kit::Text(cell, "Number", {}, 60).Left(250, 46);
    const auto difficulty = kit::Chip(cell, "Difficulty").Size(0, 54).Right(210, 44);
    self.m_Txt_Type_Level = difficulty.caption.Type(kit::kBodyType);
    kit::Icon(cell, "Survivors", "icons/survivors", 60).Left(250, -40);
    self.m_Txt_Player_Survived = kit::Text(cell, "Survived").Align_Left().Width(480).Left(320, -40);
    self.hightLightImage = Next_Night_Rim(cell);
    return self;
}

UI_Select_Level_Challenge_Mode& UI_Select_Level_Challenge_Mode::Build(Object& object) {
    auto& self = object.add<UI_Select_Level_Challenge_Mode>();
    Object& room = self.Build_Page("UI_Select_Level_Challenge_Mode", {"Challenge", "Thử thách"}, "icons/challenge");
    // The template makes one cell for each row, since the constructor asks for one. A cell 228
    // high leaves 22 of the row's 250 free, and 20 is the list's spacing.
    self.Build_List(room, Item_Level_Mode_Challenge::Build, 20);
    return self;
}
