// The clock, the challenge's waves and the boosters.
#include "foundation/save/data_saved.h"
#include "playtest/gallery/areas.h"
#include "playtest/night.h"

void Night_Pages(Gallery& gallery) {
    constexpr Type_Player kGoblin = Type_Player::Goblin_Melee_Normal_Boss;
    constexpr float kSecondsToBed = 60;
    Playtest& game = gallery.Game();
    // Empties the meteorite stock, so that the tap on Btn_Meteorite at the end is shot as the
    // offer to buy one.
    DataSaved::Set_Sum_Item_Support(Type_Item_Support::Meteorite, 0);
    Load_Night(
        {.mode = Type_Mode_Gameplay::Challenge, .level = 0, .seconds = 1, .monsters = {{kGoblin, 40}, {kGoblin, 80}}});
    game.Until("BG_Anim_Time");
    gallery.Shoot("opening");

    // Takes its own limit of 60 seconds in place of Until's default, and has to succeed before the
    // two buttons below are tapped.
    game.Until("Btn_Next_Wave", kSecondsToBed);
    game.Tap("Btn_Money_X2");
    gallery.Shoot("next-wave", 8);
    game.Tap("Btn_Next_Wave");
    gallery.Shoot("wave-bonus");
    game.Until("Txt_Burning");
    gallery.Shoot("burning");
    game.Tap("Btn_Meteorite");
    gallery.Shoot("buy-booster");
}
