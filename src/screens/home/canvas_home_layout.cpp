/*
 * Builds the home scene's object tree and wires its panels, counters and tabs together. The order
 * of the calls in Build matters twice over: it decides what is drawn on top, and it makes sure
 * that a panel exists before something else needs it. The frame with the counters comes first,
 * then the pages that lie under it, then the tabs, which need the hub. After that the frame is
 * moved above those pages, and what is added later covers it. Most panels are switched off as soon
 * as they are built and wait there until they are opened.
 */
#include "engine/ui/canvas.h"
#include "foundation/components/test_click_anim_bottom.h"
#include "screens/home/canvas_home.h"
#include "screens/home/characters/ui_info_skin.h"
#include "screens/home/chests/ui_popup_chest.h"
#include "screens/home/counters/currency_counters.h"
#include "screens/home/counters/show_energy_number.h"
#include "screens/home/counters/ui_refill_energy.h"
#include "screens/home/daily_gift/ui_daily_gift.h"
#include "screens/home/daily_quests/ui_daily_quest.h"
#include "screens/home/home_frame.h"
#include "screens/home/hub/noti_base_button.h"
#include "screens/home/hub/tab_bar.h"
#include "screens/home/hub/tutorial_spotlight.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/levels/ui_select_level.h"
#include "screens/home/levels/ui_select_level_challenge_mode.h"
#include "screens/home/levels/ui_select_level_story.h"
#include "screens/home/notices/ui_home_notice_manager.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/home/perks/ui_skill_tree.h"
#include "screens/home/profile/ui_user_info.h"
#include "screens/home/settings/ui_setting.h"
#include "screens/home/shop/ui_not_enough_gem.h"
#include "screens/home/shop/ui_shop.h"
#include "screens/home/story_missions/ui_story_mission.h"
#include "screens/home/wheel/ui_spin.h"
#include "screens/match/waiting_room/ui_waiting_room.h"
#include "screens/widgets/kit.h"

namespace {

// Panel and Parameters are deduced from the build function, Arguments from the call, so one helper
// serves panels that want only their object and those that also want the canvas or the hub. The
// extra arguments are taken as plain references, which means that callers pass named objects such
// as `self`, not temporaries.
template <class Panel, class... Parameters, class... Arguments>
Panel& Add_Hidden(Panel& (*build)(Object&, Parameters...), Object& canvas, Arguments&... arguments) {
    // The lambda narrows a build function of several parameters to the single Object parameter
    // with which it is called here.
    Panel& panel = spawn([&](Object& object) -> Panel& { return build(object, arguments...); }, canvas);
    // Switched off only after its Build has run, so its references can be used by the code that
    // follows even while it is hidden.
    panel.object().set_active(false);
    return panel;
}

}  // namespace

// Later panels are drawn over earlier ones.
Canvas_Home& Canvas_Home::Build(Object& object) {
    object.set_name("Canvas_Home");
    Canvas::build(object);
    auto& self = object.add<Canvas_Home>();

    // The frame is made first, so that panels can aim their rewards at its counters.
    Object& frame = kit::Screen(object.add_child("UI_Base"), "UI_Base");
    self.m_UI_Base = frame.add<UI_Base>();
    self.Build_Counters(frame);

    // Pages under the frame
    UI_Home& hub = spawn(UI_Home::Build, object);
    self.m_UI_Home = hub;
    // Can only be taken once the hub has made its spin button.
    self.m_Value_Time_Count_Down_In_UI_Home = hub.m_Txt_Btn_Spin;
    self.m_UI_Info_Skin = Add_Hidden(UI_Info_Skin::Build, object);
    self.m_UI_Skill_Tree = Add_Hidden(UI_Skill_Tree::Build, object);
    self.m_UI_Shop = Add_Hidden(UI_Shop::Build, object, self);

    // Comes after the hub, because the tab bar is built with it and the perks alert is stored in
    // it.
    self.Build_Tabs(frame);
    // The frame was the first child and would lie beneath the hub, the skins, the perks and the
    // shop. This moves it behind the last child so far, which draws it over those four pages.
    // Panels added below still land on top of it, so a new page that should keep the counters and
    // tabs in view belongs above this line.
    frame.set_sibling_index(object.child_count());

    // Pages that take the whole screen
    self.m_UI_Select_Level = Add_Hidden(UI_Select_Level::Build, object);
    self.m_UI_Select_Level_Challenge_Mode = Add_Hidden(UI_Select_Level_Challenge_Mode::Build, object);
    self.m_UI_Waiting_Room = Add_Hidden(UI_Waiting_Room::Build, object);

    // Popups
    self.m_UI_Select_Level_Story_Mode = Add_Hidden(UI_Select_Level_Story::Build, object);
    self.m_UI_Story_Mission = Add_Hidden(UIStoryMission::Build, object);
    self.m_UI_Daily_Quest = Add_Hidden(UI_Daily_Quest::Build, object, self);
    self.m_UI_User_Info = Add_Hidden(UI_User_Info::Build, object);
    self.m_UI_Setting = Add_Hidden(UI_Setting::Build, object);
    self.m_UI_Spin = Add_Hidden(UI_Spin::Build, object, self);
    // The wheel's copy of the countdown label; it has to follow the line that builds the wheel.
    self.m_Value_Time_Count_Down_In_UI_Spin = self.m_UI_Spin->m_Value_Time_Count_Down;
    self.m_UI_Daily_Gift = Add_Hidden(UI_Daily_Gift::Build, object, self);
    self.m_UI_Popup_Chest = Add_Hidden(UI_Popup_Chest::Build, object);
    self.m_UI_Not_Enough_Gem = Add_Hidden(UI_Not_Enough_Gem::Build, object);
    self.m_UI_Refill_Energy = Add_Hidden(UI_Refill_Energy::Build, object);

    // The spotlight is no part of the hub, because the shop shows it while the hub is closed.
    hub.m_Spotlight = Add_Hidden(Tutorial_Spotlight::Build, object, hub);
    // Gets the canvas only now, when all the panel references are filled.
    UI_Home_Notice_Manager::Build(object.add_child("Notices"), self, hub.slider_Lv_User->object());
    // Spawned last and left active, so that a notice lies over whatever panel is open.
    spawn(UI_Notice::Build, object);
    return self;
}

// Builds the three counters. Each gets a component that is given its label, a click handler, and a
// Counter entry for rewards to aim at.
void Canvas_Home::Build_Counters(Object& frame) {
    constexpr float kWidth = 306;
    const auto row = kit::Box(frame, "Counters").Size(1080, Home_Frame::kCountersHeight).Top(0);

    // The three counters stand 356 apart, at -348, 8 and 364. With a width of 306 that leaves a
    // gap of 50 between neighbours, so a wider counter needs new positions too.
    const auto gems = kit::Counter(row, "Gems", "icons/gem", kWidth).Plus().At(-348, 0);
    gems.On_Click(*this, &Canvas_Home::_Btn_Shop_Pack_On_Click).object().add<ShowCoinNumber>(*gems);
    m_Gem_Counter = {gems.icon, gems};

    const auto blood = kit::Counter(row, "Blood", "icons/blood", kWidth).Plus().At(8, 0);
    blood.On_Click(*this, &Canvas_Home::_Btn_Shop_Money_On_Click).object().add<Show_Blood_Number>(*blood);
    m_Blood_Counter = {blood.icon, blood};

    const auto energy = kit::Counter(row, "Energy", "icons/energy", kWidth).Plus().At(364, 0);
    // Hidden at the start and handed to Show_Energy_Number below, together with the countdown
    // chip.
    const auto unlimited = kit::Text(energy, "Unlimited", "∞", kit::kTitleType).Hidden();
    const auto countdown = kit::Chip(energy, "Countdown").Bottom(-28);
    countdown.caption.Ink(kit::kGold);
    // Kept in a variable because the click on energy goes to this component and not to the canvas,
    // as it does for gems and blood.
    auto& meter =
        energy.object().add<Show_Energy_Number>(Show_Energy_Number::Setup{energy, unlimited, countdown, countdown});
    energy.On_Click(meter, &Show_Energy_Number::_Btn_Item_On_Click);
    m_Energy_Counter = {energy.icon, energy};
}

// Builds the tab bar in the frame, then hands its dots to the component that marks tabs and its
// perks icon to the hub.
void Canvas_Home::Build_Tabs(Object& frame) {
    using Tabs = Test_Click_AnimBottom;
    const Tab_Bar::Parts bar = Tab_Bar::Build(frame, *m_UI_Home);
    // Dots and icons are indexed by the same tab constants, so changing the order of the tabs
    // means changing those constants, not this code.
    frame.add<NotiBaseButton>(NotiBaseButton::Dots{.shop = bar.dots[Tabs::kShopTab],
                                                   .characters = bar.dots[Tabs::kCharactersTab],
                                                   .perks = bar.dots[Tabs::kPerksTab]});

    Object& star = *bar.icons[Tabs::kPerksTab];
    // The alert has two parts: a blinking sparkle laid on the star, and the animator that wiggles
    // the star itself. The hub holds both, so it can run them together.
    m_UI_Home->m_Alert_Skill = {
        kit::Icon(star, "Alert_Skill", "icons/sparkle", 48).Top_Left(-18, -8).Animate(kit::Motion::Blink),
        kit::Edit(star).Animate(kit::Motion::Wiggle).animator()};
}
