/*
 * Builds the widgets of the head-up display and fills in the references that the other methods
 * switch on and off. Build makes the side buttons, boosters, skills and top bar, while
 * Build_Tutorials adds the two lessons to a layer of their own and has to run before a lesson is
 * shown or put away. Positions that a button and its lesson share come from one constant. Much of
 * what is built starts hidden and waits for the match to show it.
 */
#include "foundation/save/game_data.h"
#include "match/boosters/item_support.h"
#include "match/game/night_display.h"
#include "screens/match/hud/cooldown_button.h"
#include "screens/match/hud/layout_tut_use_item.h"
#include "screens/match/hud/match_counters.h"
#include "screens/match/hud/ui_gameplay.h"
#include "screens/match/roster/layout_mode_defence.h"
#include "screens/widgets/kit.h"

namespace {

using kit::Motion;

constexpr float kCounterRowY = 765;
// Used by both the daily quest and the story mission button, of which at most one is shown.
constexpr Vec2 kSideButtonAt{462, 630};
// The repair lesson is built at this same point, so moving the constant moves the button and its
// lesson together.
constexpr Vec2 kSkill1At{414, -800};
constexpr Vec2 kSkill2At{438, -590};
constexpr Vec2 kGolemAt{438, -410};
// Place of the first booster and also of the booster lesson, which therefore fits only the booster
// that comes first in the row.
constexpr Vec2 kFirstBoosterAt{-441, -822};
// The width of one booster and a gap of 8 between neighbours.
constexpr float kBoosterPitch = Item_Support::kSize + 8;

// Moves with the nearer of the top and bottom edges, which a tall window sets farther apart.
kit::Box_Node Holder(Object& parent, std::string name, Vec2 at) {
    // A positive y hangs from the top edge, and zero or less from the bottom: the counters at 765
    // follow the top, while the repair button at -800 follows the bottom.
    return kit::Box(parent, std::move(name)).At(at.x, at.y).Hangs_From({0.5f, at.y > 0 ? 1.f : 0.f});
}

// The counter shows and hides itself, so the opening animation is given a holder to hide instead.
template <class Controller>
Controller& Add_Counter(Object& holder, kit::Art icon) {
    // The controller is added to the counter's own object and is handed its label, so one template
    // serves both the gold and the power.
    const auto counter = kit::Counter(holder, "Counter", icon, 276).Hidden();
    return counter.object().template add<Controller>(*counter);
}

// The button gets a child object of its own inside the holder, so a lesson can lift it out while
// the holder stays behind. An empty icon name is given for the buttons whose picture depends on
// the character and is set later.
Cooldown_Button& Add_Skill(Object& holder, std::string name, kit::Art icon, float side, UI_GamePlay& hud,
                           void (UI_GamePlay::*handler)()) {
    Cooldown_Button& button = Cooldown_Button::Build(holder.add_child({}), std::move(name), icon, side);
    kit::Edit(button.object()).On_Click(hud, handler).Hidden();
    return button;
}

Object& Add_Follow_Me(Object& parent) {
    const auto hint = kit::Box(parent, "Alert_Follow_Me").At(0, 300).Animate(Motion::Bob).Hidden();
    const auto bubble = kit::Picture(hint, "Bubble", "controls/bubble").Size(420, 130);
    kit::Picture(bubble, "Tail", "controls/bubble-tail").Bottom(-34);
    kit::Text(bubble, "Text", {"Follow me!", "Theo tôi nào!"}, kit::kButtonType).Ink().Width(360).At(0, 4);
    return hint;
}

// Darkens everything but one button, and says what it is for. Returns the holder that the button is lifted into.
Object& Add_Lesson(Object& lesson, Vec2 button_At, kit::Words title, kit::Words advice, float hand_Degrees) {
    kit::Dimmer(lesson, 0.7f);
    const auto bubble =
        kit::Picture(lesson, "Bubble", "controls/bubble").Size(960, 270).At(0, -440).Animate(Motion::Pop);
    // The tail leans towards the button it speaks of. For the booster at x -441 it is shifted by
    // about -406, and for the repair button at 414 by about 381.
    kit::Picture(bubble, "Tail", "controls/bubble-tail").Bottom(-34, button_At.x * 0.92f);
    kit::Icon(bubble, "Door", "icons/door", 160).Left(44, 4).Animate(Motion::Wiggle);
    kit::Text(bubble, "Title", std::move(title), 50).Ink(kit::kCrimson).Width(690).Align_Left().Top_Left(226, 34);
    kit::Text(bubble, "Advice", std::move(advice), 38).Ink().Align_Left().Fill(226, 104, 44, 40);

    kit::Rays(lesson, "Rays", 460).At(button_At.x, button_At.y);
    // Made after the dimmer, so that the lifted button lies above the dark. It goes through the
    // same Holder call as the button's usual place, so both hang from the same edge and the button
    // does not jump in a tall window.
    const auto holder = Holder(lesson, "Holder", button_At);
    kit::Hand(lesson).At(button_At.x, button_At.y).Rotate(hand_Degrees);
    return holder;
}

}  // namespace

UI_GamePlay& UI_GamePlay::Build(Object& object, Object& hand) {
    auto& self = object.add<UI_GamePlay>();
    kit::Screen(object, "UI_GamePlay");
    kit::Picture(object, "Shade", "hud/shade").Size(1080, 330).Top(0)->set_mode(Image::Mode::Stretch);
    // The hand is passed in, not built here. The display only keeps a reference for switching it.
    self.m_UI_Fake_Joystick = hand;
    self.m_Obj_Alert_Follow_Me = Add_Follow_Me(object);
    self.Build_Side_Buttons();
    self.Build_Boosters();
    self.Build_Skills();
    self.Build_Top_Bar();
    return self;
}

void UI_GamePlay::Build_Top_Bar() {
    Object& hud = object();

    // Both rosters are built whatever the mode, and Update_Layout_Mode_Play later chooses which
    // one is active.
    m_Layout_Mode_Defence = Layout_Mode_Defence::Build(hud.add_child({}));
    m_Layout_Mode_Vampire = kit::Box(hud, "Layout_Mode_Vampire").Hidden();
    kit::Icon_Button(hud, "Btn_Pause", "icons/pause", kit::Hue::Plum, 112)
        .Top_Right(16, 22)
        .On_Click(*this, &UI_GamePlay::_Btn_Pause_On_Click);

    const auto gold = Holder(hud, "Coin", {-362, kCounterRowY});
    const auto power = Holder(hud, "Energy", {384, kCounterRowY});
    m_Coin_Counter = Add_Counter<Coin_InGame_Controller>(gold, "icons/coin");
    m_Energy_Counter = Add_Counter<Energy_In_Game_Controller>(power, "icons/power");
    // Has to follow the two holders, because it takes them as arguments.
    m_Night_Display = Night_Display::Build(kit::Box(hud, "Night_Display").Fill(), gold, power);
}

void UI_GamePlay::Build_Side_Buttons() {
    // Both buttons come out hidden, with the same place and look. Set_Active_Joystick shows the
    // one that suits the play mode.
    const auto side_Button = [this](std::string name, kit::Art icon, void (UI_GamePlay::*handler)()) {
        return kit::Medallion(object(), std::move(name), icon, {}, 124)
            .At(kSideButtonAt.x, kSideButtonAt.y)
            .Hangs_From({0.5f, 1})
            .On_Click(*this, handler)
            .Animate(Motion::Pop)
            .Hidden();
    };
    m_Obj_Btn_Daily_Quest = side_Button("Btn_Daily_Quest", "icons/quests", &UI_GamePlay::_Btn_Daily_Quest_On_Click);
    // Hung on the quest button, so it is seen only together with it, while its own state follows
    // the claimed quests.
    m_Obj_Btn_Alert_Quest = kit::Red_Dot(*m_Obj_Btn_Daily_Quest).Size(48);

    objBtnStoryMisison = side_Button("Btn_Story_Mission", "icons/missions", &UI_GamePlay::_Btn_Story_Mission_On_Click);
    const auto fires = kit::Capsule(*objBtnStoryMisison, "Fires").Size(136, 50).Row(-2).Bottom(-40);
    // The icons are made without a picture, which SetImaDone supplies. Their order in the vector
    // is the order in which the flames light up.
    for (int i = 0; i < KeyValuePair::kMissions; ++i) imgStoryFire.push_back(kit::Icon(fires, "Fire", "", 42));

    const auto tests = kit::Box(object(), "Layout_Test").Column(8).Left(16, -420);
    // The amount on this label and on the next is plain text. It has to be changed together with
    // kTestCoins and kTestEnergy, which hold what the buttons really give.
    kit::Price_Button(tests, "Btn_Test_Coin", "icons/coin", "+10000", kit::Hue::Plum)
        .Size(260, 108)
        .On_Click(*this, &UI_GamePlay::_Btn_Test_Increase_Coin);
    kit::Price_Button(tests, "Btn_Test_Energy", "icons/power", "+1000", kit::Hue::Plum)
        .Size(260, 108)
        .On_Click(*this, &UI_GamePlay::_Btn_Test_Increase_Energy);
    m_Layout_Test = tests;
}

void UI_GamePlay::Build_Boosters() {
    // Stays hidden until Player_Go_To_Bed_Done.
    m_Layout_Item_Support = kit::Box(object(), "Layout_Item_Support").Fill().Animate(Motion::Fade_In).Hidden();
    Vec2 at = kFirstBoosterAt;
    // Each booster gets a holder of its own, one pitch to the right of the last and at the same
    // height. The vector keeps the order of kAllBoosters.
    for (const Type_Item_Support booster : kAllBoosters) {
        Object& holder = Holder(*m_Layout_Item_Support, "Holder", at);
        m_All_Btn_Item_Support.push_back(Item_Support::Build(holder.add_child({}), booster).object());
        at.x += kBoosterPitch;
    }
    // The enum value serves as the index, so kAllBoosters has to list the boosters in the order of
    // their values. The lesson sits at the first place, which asks for index 0 here.
    m_Obj_Btn_Item_Support_Door_Protect = m_All_Btn_Item_Support.at(To_Int(Type_Item_Support::Door_Protect));
    // Remembered while the button is still in its usual place, so that Put_Tut_Use_Item_Away can
    // return it there.
    m_Holder_Btn_Door_Protect = m_Obj_Btn_Item_Support_Door_Protect->parent();
}

void UI_GamePlay::Build_Skills() {
    m_Holder_Btn_Skill_1 = Holder(object(), "Holder_Skill_1", kSkill1At);
    m_Btn_Skill_1 = Add_Skill(*m_Holder_Btn_Skill_1, "Btn_Skill_1", "skills/button-repair", 212, *this,
                              &UI_GamePlay::_Btn_Skill_1_On_Click);
    kit::Text(m_Btn_Skill_1->object(), "Caption", {"Repair", "Sửa cửa"}, kit::kCounterType).Bottom(-16);

    const auto second = Holder(object(), "Holder_Skill_2", kSkill2At);
    m_Btn_Skill_2 = Add_Skill(second, "Btn_Skill_2", "", 164, *this, &UI_GamePlay::_Btn_Skill_2_On_Click);
    // Placed 240 to the left of the button, in the holder and not in the button itself, so it does
    // not depend on the button being shown.
    const auto reward = kit::Box(second, "Reward").Size(300, 80).Row(6).At(-240, 0).Animate(Motion::Rise).Hidden();
    kit::Icon(reward, "Icon", "icons/coin", 72);
    m_Txt_Reward_Coin_Skill_2 = kit::Text(reward, "Txt_Reward", "", kit::kTitleType).Tint(kit::kGold);
    // Play_Anim_Reward_Coin_Skill_2 also reaches the reward's object through this animator, to
    // switch it on and off.
    m_Anim_Reward_Coin_Skill_2 = reward.animator();

    m_Btn_Golem = Add_Skill(Holder(object(), "Holder_Golem", kGolemAt), "Btn_Golem", "", 148, *this,
                            &UI_GamePlay::_Btn_Golem_On_Click);
    // Fetched once as two pairs, fire and tree, from which Init_Data_Btn_Golem picks by character.
    m_Ic_Golem_Fire_On = engine::sprite("controls/golem-fire-on");
    m_Ic_Golem_Fire_Off = engine::sprite("controls/golem-fire-off");
    m_Ic_Golem_Tree_On = engine::sprite("controls/golem-tree-on");
    m_Ic_Golem_Tree_Off = engine::sprite("controls/golem-tree-off");
}

void UI_GamePlay::Build_Tutorials(Object& layer) {
    m_Layout_Tut_Fix_Door = kit::Box(layer, "Layout_Tut_Fix_Door").Fill().Hidden();
    // The hand comes down on the repair button from above its caption.
    m_Holder_Tut_Btn_Skill_1 =
        Add_Lesson(*m_Layout_Tut_Fix_Door, kSkill1At, {"Your door is failing!", "Cửa sắp vỡ rồi!"},
                   {"Tap Repair to mend it. It is free and recharges quickly.",
                    "Chạm Sửa cửa để hồi máu cho cửa. Miễn phí và sẽ sớm nạp lại."},
                   200);

    m_Layout_Tut_Use_Item = kit::Box(layer, "Layout_Tut_Use_Item").Fill().Hidden();
    // Added to the lesson's own layout, so that switching the lesson on runs its on_enable, which
    // puts the build and upgrade popups away.
    m_Layout_Tut_Use_Item->add<Layout_Tut_Use_Item>();
    m_Holder_Tut_Door_Protect = Add_Lesson(
        *m_Layout_Tut_Use_Item, kFirstBoosterAt, {"A monster is at your door!", "Quái vật đang phá cửa!"},
        {"Tap the Door Shield to protect your door for a while.", "Chạm Khiên Cửa để bảo vệ cửa trong một lúc."}, 30);
}
