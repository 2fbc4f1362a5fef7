/*
 * Builds the widgets of the roster: the two lists, the player portrait and the monster portrait.
 * Both portraits share the framed face and the mark for being out, and differ in size, colours and
 * chips. The Build methods make the parts and store the references that the Set_Data methods later
 * fill, so a row has to be built before it is given data.
 */
#include "screens/match/roster/item_ui_boss.h"
#include "screens/match/roster/item_ui_player.h"
#include "screens/match/roster/layout_mode_defence.h"
#include "screens/widgets/kit.h"

namespace {

using kit::Motion;

// With gaps of 9, eight of these take 8 * 106 + 7 * 9 = 911 of the 920 that the players' row has.
constexpr float kPlayerSide = 106;
constexpr float kMonsterSide = 92;

struct Portrait {
    kit::Picture_Node frame, face;
};

// The face is four fifths of the side: 84.8 for a player and 73.6 for a monster.
Portrait Add_Portrait(Object& object, float side, kit::Hue hue, Color ground) {
    const auto frame = kit::Plate(kit::Edit(object).Size(side).Animate(Motion::Pop), "Frame", hue).Fill();
    const auto window = kit::Inset(frame, "Window", ground).Fill(10, 10, 10, 14);
    return {frame, kit::Icon(window, "Icon", "", side * 0.8f).At(0, 1)};
}

// Starts hidden; the row keeps the returned object and shows it once the player is out or the
// count is zero.
Object& Add_Out_Mark(Object& portrait, float side) {
    const auto mark = kit::Inset(portrait, "Died", kit::kInk.with_alpha(0.72f)).Fill(2).Hidden();
    kit::Icon(mark, "Mark", "icons/mark-dead", side * 0.72f).Animate(Motion::Pop);
    return mark;
}

}  // namespace

Layout_Mode_Defence& Layout_Mode_Defence::Build(Object& object) {
    auto& self = object.add<Layout_Mode_Defence>();
    const auto screen = kit::Screen(object, "Layout_Mode_Defence");
    self.m_Layout_Info_Player = kit::Box(screen, "Players").Size(920, kPlayerSide).Row(9).Gather(0, 1).Top_Left(20, 22);
    // The gap of 30 makes room for the amount chip, which hangs 20 below its portrait and so
    // leaves 10 before the next one.
    self.m_Layout_Info_Boss =
        kit::Box(screen, "Monsters").Size(kMonsterSide, 900).Column(30).Gather(0, 1).Top_Left(24, 268);
    return self;
}

Item_UI_Player& Item_UI_Player::Build(Object& object) {
    auto& self = object.add<Item_UI_Player>();
    const Portrait portrait = Add_Portrait(object, kPlayerSide, kit::Hue::Wood, Color::rgb(0x4C8FDB));
    kit::Edit(object).On_Click(self, &Item_UI_Player::_On_Item_OnCLick);
    // Kept because Set_Data swaps this wooden plate for a gold one on the human's row.
    self.m_Layout_Icon = portrait.frame;
    self.m_Icon = portrait.face;

    // The flush and the mark share this parent, so one switch shows or hides both.
    const auto attacked = kit::Box(object, "Attacking").Fill().Hidden();
    kit::Inset(attacked, "Flush", Color::rgb(0xFF1F3D, 0.5f)).Fill(4).Animate(Motion::Blink);
    kit::Icon(attacked, "Mark", "icons/mark-attacked", 58).Top_Right(-12, -14).Animate(Motion::Pulse);
    self.m_Obj_Attacking = attacked;
    self.m_Obj_Died = Add_Out_Mark(object, kPlayerSide);

    const auto you = kit::Chip(object, "You", {"You", "Bạn"}).Size(0, 34).Bottom(-16);
    you.caption.Type(26).Tint(kit::kGold);
    self.m_Obj_You = you;
    return self;
}

Item_UI_Boss& Item_UI_Boss::Build(Object& object) {
    auto& self = object.add<Item_UI_Boss>();
    self.m_Icon = Add_Portrait(object, kMonsterSide, kit::Hue::Red, Color::rgb(0x4A2150)).face;
    self.m_Obj_Died = Add_Out_Mark(object, kMonsterSide);
    self.m_Txt_Amount = kit::Chip(object, "Amount").Size(0, 34).Bottom(-20).caption.Type(26);
    return self;
}
