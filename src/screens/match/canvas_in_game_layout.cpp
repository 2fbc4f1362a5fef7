/*
 * Builds the object tree of a match's canvas and records its parts in Canvas_In_Game. The order of
 * the calls is the stacking order: the touch layer lies lowest, then come the head-up display, the
 * pop-ups, the interruptions, and finally the connection notice. It is also an order of
 * dependence, since later steps use objects that earlier ones stored in the registry. Layers stay
 * as their own Build leaves them, while panels are switched off until something opens them.
 */
#include "engine/ui/canvas.h"
#include "match/boosters/ui_buy_item_support.h"
#include "match/game/night_display.h"
#include "screens/home/daily_quests/ui_daily_quest_ingame.h"
#include "screens/match/alerts/bg_warning.h"
#include "screens/match/alerts/ui_alert.h"
#include "screens/match/alerts/ui_alert_boss.h"
#include "screens/match/alerts/ui_alert_ingame.h"
#include "screens/match/alerts/ui_notice_ingame.h"
#include "screens/match/alerts/ui_notice_no_internet.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/device_choice/ui_select_turret.h"
#include "screens/match/devices/ui_build.h"
#include "screens/match/devices/ui_packback.h"
#include "screens/match/devices/ui_upgrade.h"
#include "screens/match/fix_door/ui_fix_door_now.h"
#include "screens/match/gift/gift_in_game_controller.h"
#include "screens/match/gift/ui_gift_in_game.h"
#include "screens/match/gift/ui_reward_gift_in_home.h"
#include "screens/match/hud/ui_gameplay.h"
#include "screens/match/loading/ui_loading.h"
#include "screens/match/pause/ui_pause.h"
#include "screens/match/result/ui_reward_mission_complete.h"
#include "screens/match/result/ui_win_lose.h"
#include "screens/match/room_clearance.h"
#include "screens/match/story/ui_story_dialoge_in_game.h"
#include "screens/match/story/ui_story_mission_in_game.h"
#include "screens/match/tutorial/ui_fake_joystick.h"
#include "screens/match/tutorial/ui_notice_tutorials.h"
#include "screens/widgets/kit.h"

namespace {

// Each layer lies over those added before it.
template <class T, class... Args>
T& Add_Layer(Object& canvas, Args&&... args) {
    // The arguments arrive in Build as lvalues, since they are not forwarded; a Build that takes a
    // move-only argument by value would not compile.
    return T::Build(canvas.add_child({}), args...);
}

// A panel that is left active opens itself.
template <class T, class... Args>
T& Add_Panel(Object& canvas, Args&&... args) {
    T& panel = Add_Layer<T>(canvas, args...);
    panel.object().set_active(false);
    return panel;
}

void Add_Head_Up_Display(Canvas_In_Game& self) {
    Object& canvas = self.object();
    // Comes first because UI_Alert_Boss is built with a reference to it.
    self.m_Bg_BG_Warning = Add_Layer<BG_Warning>(canvas);
    Add_Layer<UI_Alert_Boss>(canvas, *self.m_Bg_BG_Warning);
    const auto joystick = kit::Joystick(canvas, "Joystick").Hidden();
    self.m_Obj_Joystick = joystick;
    self.m_UI_Fake_Joystick = Add_Layer<UI_Fake_Joystick>(canvas);

    // Needs the fake joystick's object, so it has to follow that layer.
    UI_GamePlay& hud = Add_Layer<UI_GamePlay>(canvas, self.m_UI_Fake_Joystick->object());
    self.m_UI_GamePlay = hud;
    self.m_Night_Display = hud.Get_Night_Display();
    // Connected only now because the stick is made before the display that receives its signals.
    joystick->started.connect(hud, &UI_GamePlay::StartMove);
    joystick->moved.connect(hud, &UI_GamePlay::Move);
    joystick->ended.connect(hud, &UI_GamePlay::End_Move);

    const auto notices = kit::Box(canvas, "Notices").Size(770, 640).Column(8).Gather(0.5f, 1).Top(256);
    // These three are children of the notices box rather than the canvas, so their order counts
    // only among themselves.
    self.m_UI_Notice_Tutorials = Add_Panel<UI_Notice_Tutorials>(notices);
    Add_Layer<UI_Notice_InGame>(notices);
    Add_Layer<UI_Alert>(notices);
    Add_Layer<Gift_In_Game_Controller>(canvas);
}

// The match goes on behind these.
void Add_Popups(Canvas_In_Game& self) {
    Object& canvas = self.object();
    self.m_UI_Build = Add_Panel<UI_Build>(canvas);
    self.m_UI_Packback = Add_Panel<UI_Packback>(canvas);
    self.m_UI_Upgrade = Add_Panel<UI_Upgrade>(canvas);
    self.m_UI_Buy_Item_Support = Add_Panel<UI_Buy_Item_Support>(canvas);
    self.m_UI_Daily_Quest_InGame = Add_Panel<UI_Daily_Quest_InGame>(canvas);
    self.m_UI_Story_Mission_InGame = Add_Panel<UI_Story_Mission_In_Game>(canvas);
    self.m_UI_Gift_In_Game = Add_Panel<UI_Gift_In_Game>(canvas);
    self.m_UI_Reward_Gift_In_Home = Add_Panel<UI_Reward_Gift_In_Home>(canvas);
    // The match runs on behind these: they stand off the human's door and bed where there is room.
    for (const Base_UI* popup : std::initializer_list<const Base_UI*>{
             self.m_UI_Build.get(), self.m_UI_Packback.get(), self.m_UI_Upgrade.get(), self.m_UI_Buy_Item_Support.get(),
             self.m_UI_Daily_Quest_InGame.get(), self.m_UI_Story_Mission_InGame.get(), self.m_UI_Gift_In_Game.get(),
             self.m_UI_Reward_Gift_In_Home.get()}) {
        // The result of find is dereferenced at once, so a pop-up in this list must have a child
        // named "Panel". A new pop-up has to be added to the list to keep clear of the door and
        // bed too.
        Room_Clearance::Add(*popup->object().find("Panel"));
    }
    // A layer rather than a panel, so it stays active. Its place puts it over the pop-ups but
    // under the interruptions.
    Add_Layer<UI_Alert_InGame>(canvas);
}

// Each of these swallows every tap, or Pause and Continue would unfreeze the match behind it.
void Add_Interruptions(Canvas_In_Game& self) {
    Object& canvas = self.object();
    self.m_UI_Select_Turret = Add_Panel<UI_Select_Turret>(canvas);
    self.UI_Story_Dialoge_In_Game_ = Add_Panel<UI_Story_Dialoge_In_Game>(canvas);
    // Dereferences the stick, so Add_Head_Up_Display must have run before this.
    self.m_UI_Pause = Add_Panel<UI_Pause>(canvas, *self.m_Obj_Joystick);
    // The tutorials get a box of their own here, so they lie over the pop-ups and the pause panel
    // although the display that builds them lies beneath both.
    self.m_UI_GamePlay->Build_Tutorials(kit::Box(canvas, "Tutorials").Fill());
    self.m_UI_Fix_Door_Now = Add_Panel<UI_Fix_Door_Now>(canvas);
    self.m_UI_Win_Lose = Add_Panel<UI_Win_Lose>(canvas);
    self.m_UI_Reward_Mission_Complete = Add_Panel<UI_Reward_Mission_Complete>(canvas);
    // Last in this group, so that it covers the result panels too. It is handed the touch layer
    // whose active state decides whether the map takes input.
    self.m_UI_Loading = Add_Panel<UI_Loading>(canvas, *self.m_Obj_Touch);
}

}  // namespace

Canvas_In_Game& Canvas_In_Game::Build(Object& object) {
    object.set_name("Canvas_In_Game");
    Canvas::build(object);
    auto& self = object.add<Canvas_In_Game>();
    // Made before any other layer, which keeps it beneath them and ready for the loading panel.
    self.m_Obj_Touch = object.add_child("Touch");
    Add_Head_Up_Display(self);
    Add_Popups(self);
    Add_Interruptions(self);
    // Added after the rest, so that it can be read over whatever panel is open.
    self.m_UI_Notice_No_Internet = Add_Panel<UI_Notice_No_Internet>(object);
    return self;
}
