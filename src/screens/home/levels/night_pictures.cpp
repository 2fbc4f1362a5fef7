/*
 * Supplies the pictures on the cells of nights: the place, the rim of a night to be played, and
 * the monster.
 */
#include "screens/home/levels/night_pictures.h"

#include "foundation/data/content.h"
#include "match/match_content.h"
#include "screens/widgets/kit.h"

Sprite Get_Night_Picture(const Data_Info_Level& night) {
    // By Type_Map_Mode.
    constexpr std::array kVignettes{"vignettes/inn", "vignettes/hell", "vignettes/forest", "vignettes/village",
                                    "vignettes/greek"};
    // The map's theme is the index into the table, so the table must keep the order of the enum. A
    // theme beyond its end makes at() throw.
    return engine::sprite(
        kVignettes.at(To_Int(match_content().Get_Map(Type_Mode_Gameplay::Story, night.m_Type_Map).theme)));
}

Object& Next_Night_Rim(Object& cell) {
    const auto rim = kit::Highlight(cell, "Highlight");
    kit::Icon(rim, "Twinkle", "icons/sparkle", 64).Top_Right(-14, -20).Animate(kit::Motion::Blink);
    return rim;
}

void Show_Night_Monster(Image& icon, const Data_Info_Level& night, bool is_Locked) {
    constexpr Color kShadow = Color::rgb(0x2A1C44);
    icon.set_sprite(content().home_Sprites.Get_Icon_Boss_Small(night.m_Showdow_Boss));
    // The colour is set in both cases, since a recycled cell may still wear the shadow of its last
    // night.
    icon.set_color(is_Locked ? kShadow : Color{});
}
