/*
 * Builds the lobby's widgets: the cards for monsters and guests, and the screen that holds them.
 * Both kinds of card get their common body from Assemble and differ in size, colour and the
 * monsters' amount tag. The screen stacks monsters, the versus sign and guests above the Ready
 * button, and creates the trial popup along with itself. Whatever changes later is kept in fields,
 * and widgets added later lie over earlier ones.
 */
#include "foundation/animations.h"
#include "screens/match/waiting_room/item_waiting_room.h"
#include "screens/match/waiting_room/ui_try_skin.h"
#include "screens/match/waiting_room/ui_waiting_room.h"
#include "screens/widgets/kit.h"

using kit::Hue;
using kit::Motion;

void Item_Waiting_Room::Assemble(const char* name, Vec2 size, float name_Height, Hue hue) {
    object().set_name(name);
    // Arrange measures this size to space and scale the cards.
    const auto card = kit::Edit(object()).Size(size.x, size.y);
    kit::Plate(card, "Bg_Player", Hue::Gold).Fill();
    // This plate covers the gold one completely, so switching it off is enough to show the
    // player's own gold card.
    m_Obj_Bg_Not_Player = kit::Plate(card, "Bg_Not_Player", hue).Fill();

    // The window leaves the name its strip at the bottom. On a monster's card the name reaches
    // from 17 to 17 + 74 = 91, and the window starts at 94.
    const auto window = kit::Inset(card, "Window", kit::kNight.with_alpha(0.55f)).Fill(14, 14, 14, name_Height + 20);
    kit::Glow(window, "Glow", size.x, kit::kWhite.with_alpha(0.3f));
    m_Icon = kit::Icon(window, "Icon", "", size.y - name_Height - 32);
    m_Txt_Name = kit::Text(card, "Txt_Name", "", 32).No_Tags().Size(size.x - 30, name_Height).Bottom(17);
    // Starts fully transparent and lies over the window and the name, but under the marks added
    // after it.
    m_Flash = kit::Inset(card, "Flash", kit::kWhite.with_alpha(0)).Fill(4);

    // The hourglass and the ready mark share the top right corner; the mark starts hidden, as a
    // new card is still waiting.
    m_Label_Hide = kit::Icon(card, "Waiting", "icons/hourglass", 58).Top_Right(-10, -12).Animate(Motion::Wiggle);
    m_Mark_Ready = kit::Icon(card, "Ready", "icons/complete", 70).Top_Right(-16, -18).Animate(Motion::Pop).Hidden();
    m_Cursor_Player = kit::Icon(card, "Cursor_Player", "icons/mark-you", 76).Top(-54).Animate(Motion::Bob);

    // Both clips capture this card, so they work on its own widgets and must not be used once it
    // is gone.
    m_Anim = card.animator()
                 .define(Animations::Idle, [this](Animator&) { return Play_Waiting(); })
                 .define(Animations::Play, [this](Animator&) { return Play_Reveal(); });
}

Item_Waiting_Room_Boss& Item_Waiting_Room_Boss::Build(Object& object) {
    auto& self = object.add<Item_Waiting_Room_Boss>();
    self.Assemble("Item_Waiting_Room_Boss", {290, 284}, 74, Hue::Red);
    // Added after Assemble, so the tag lies over the card's corner.
    const auto amount = kit::Capsule(object, "Layout_Amount", kit::kInk).Size(0, 56).Row(2).Padding(18, 0);
    self.m_Layout_Amount = amount.Top_Left(-10, -10);
    kit::Text(amount, "Times", "×", kit::kBodyType).Ink(kit::kGold);
    self.m_Txt_Amount = kit::Text(amount, "Txt_Amount", "", kit::kCounterType).Ink(kit::kGold);
    return self;
}

Item_Waiting_Room_Player& Item_Waiting_Room_Player::Build(Object& object) {
    auto& self = object.add<Item_Waiting_Room_Player>();
    self.Assemble("Item_Waiting_Room_Player", {228, 244}, 46, Hue::Blue);
    return self;
}

UI_Waiting_Room& UI_Waiting_Room::Build(Object& object) {
    auto& self = object.add<UI_Waiting_Room>();
    const auto screen = kit::Screen(object, "UI_Waiting_Room", "backdrops/hall");
    self.m_Txt_Title = kit::Ribbon(screen, "Title", "").Size(740, 150).Top(40);
    self.m_Obj_Btn_Back =
        kit::Back_Button(screen).Top_Left(28, 44).On_Click(self, &UI_Waiting_Room::_Btn_Close_OnClick);

    // The glow is added before the monsters' box and the letters after it, so the light stays
    // behind the cards. Both sit at 80, in the gap between the monsters, which end at 450 - 310 =
    // 140, and the guests, which begin at -310 + 290 = -20.
    kit::Glow(screen, "Versus_Glow", 380, kit::kCoral).At(0, 80).Animate(Motion::Pulse);
    self.m_Parent_Item_Boss = kit::Box(screen, "Monsters").Size(1000, 620).At(0, 450);
    kit::Text(screen, "Versus", "VS", 120).Tint(kit::kGold).At(0, 80).Rotate(6).Animate(Motion::Pulse);
    self.m_Parent_Item_Player = kit::Box(screen, "Guests").Size(1020, 580).At(0, -310);

    // The button and the pointing hand share this box, so hiding m_Obj_Ready takes both away.
    const auto ready = kit::Box(screen, "Ready").At(0, -750);
    self.m_Obj_Ready = ready;
    kit::Button(ready, "Btn_Ready", {"Ready", "Sẵn sàng"})
        .Size(500, 170)
        .Type(72)
        .Animate(Motion::Pulse)
        .On_Click(self, &UI_Waiting_Room::_Btn_Ready_OnClick);
    self.m_Obj_Btn_Tut_Hand = kit::Hand(ready).At(170, -20);

    // The head given here only fills the place; Check_UI_Try_Skin sets the offered character's
    // icon before it shows the button.
    const auto trial = kit::Medallion(screen, "Btn_Try_Skin", "heads/calida", {"Try", "Thử"}, 170).At(-405, -735);
    self.m_Btn_Try_Skin = trial.Animate(Motion::Wiggle).On_Click(self, &UI_Waiting_Room::_Btn_Try_Skin_On_Click);
    self.m_Icon_Skin_Try = trial.icon;

    // Stands at the same height as the Ready box and takes its place once the button is pressed.
    const auto waiting = kit::Plate(screen, "Wait_Other_Player").Size(860, 150).At(0, -750).Animate(Motion::Pop);
    self.m_Obj_Wait_Other_Player = waiting.Hidden();
    kit::Icon(waiting, "Icon", "icons/hourglass", 88).Left(36).Animate(Motion::Wiggle);
    kit::Text(waiting, "Caption", {"Waiting for the others", "Đang chờ người chơi khác"}, 44).Width(550).At(-14, 2);
    self.m_Txt_Timing = kit::Text(waiting, "Txt_Timing", "", 64).Tint(kit::kGold).Width(120).Right(32, 2);

    // The popup needs the lobby it reports to, so the lambda passes it along. The return type is
    // auto& because plain auto would drop the reference and ask for a copy.
    self.m_UI_Try_Skin = spawn(
        [&self](Object & popup) -> auto& { return UI_Try_Skin::Build(popup, self); }, object);
    // Stays switched off until a trial is opened.
    self.m_UI_Try_Skin->object().set_active(false);
    return self;
}
