// The build, backpack and upgrade popups, played by taps in a real night.
#include <fmt/format.h>

#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "defences/door/door_controller.h"
#include "engine/graphics/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "match/players/build_rules.h"
#include "screens/match/alerts/ui_alert_boss.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/devices/device_face.h"
#include "screens/match/devices/ui_build.h"
#include "screens/match/devices/ui_packback.h"
#include "screens/match/devices/ui_upgrade.h"
#include "screens/match/popup_test.h"

namespace {

using enum Type_Turret;

// Gold and power far above what the tests buy, so that a refused purchase cannot be put down to
// its price. Some tests also read the purse against this number afterwards, to see whether a tap
// was charged.
constexpr int kRich = 1'000'000;

// Adds to PopupTest the price lookup, the purse and the taps on devices that the tests below
// share.
class DevicePopupsTest : public PopupTest {
protected:
    // Reads the listed price of one level from the content tables. Level 0 is what building costs
    // and level 1 is the first upgrade. It is the price before My_Utils::Get_Price reckons in the
    // owner's character, so tests that check an upgrade's charge pass it through that function.
    static Model_Price price_of(Type_Turret kind, int level = 0) {
        return content().devices.Get_Data_Info_Turret(kind, level).price_Upgrades;
    }
    // Writes both amounts before it sends either notice, so a listener to the first does not read
    // a purse that is half old. The notices are what lets a menu that is already open turn its
    // cards, since the fields are plain numbers.
    static void set_purse(int gold, int power) {
        human().sum_Coin = gold;
        human().sum_Energy = power;
        human().Notify_Coin_Change();
        human().Notify_Energy_Change();
    }
    // Looks the free tiles up anew on each call, so a test that has built on one tile calls again
    // to get another. With no free tile left, at(0) throws and the test fails there.
    static Base_Turret& free_tile() { return *human_room().Get_Free_Grounds().at(0); }

    // Clicks the device directly instead of through a point on the screen, then waits 0.3 seconds,
    // because a popup that has just opened does not take a tap yet.
    // ATurretIsUpgradedAndThenRemovedForHalfItsPrice shows that wait by tapping after three
    // frames.
    void open(Base_Turret& device) {
        device.On_Turret_Click();
        run_seconds(0.3f);
    }
};

TEST_F(DevicePopupsTest, IncomeMakesACardAffordableAndTheLimitEndsIt) {
    start_in_bed();
    const Model_Price price = price_of(Repair_Station);
    open(free_tile());
    // Emptied with the menu already open, so the card has to follow the purse live and not only
    // when it is drawn up.
    set_purse(0, 0);
    EXPECT_TRUE(sees("Item_Repair_Station/In_Active"));
    press("Item_Repair_Station");
    EXPECT_FALSE(human().Check_Has_Turret(Repair_Station));

    // Exactly the price of one station: once it is paid, Can_Pay for a second must fail, which
    // shows that the money was really taken.
    set_purse(price.price_Coin, price.price_Energy);
    EXPECT_FALSE(sees("Item_Repair_Station/In_Active"));
    press("Item_Repair_Station/Btn_Build");
    EXPECT_FALSE(sees("UI_Build"));
    EXPECT_TRUE(human().Check_Has_Turret(Repair_Station));
    EXPECT_FALSE(human().Can_Pay(price));

    // Sets the count to the limit by hand, while the purse below is full, so the limit alone can
    // be what greys the card.
    human().sum_Repair_Station_Builded = content().build_Tabs.Get_Number_Limit(Repair_Station);
    set_purse(kRich, kRich);
    open(free_tile());
    EXPECT_TRUE(sees("Item_Repair_Station/In_Active"));
    press("Item_Repair_Station");
    EXPECT_EQ(human().Get_Total_Builded(Repair_Station), 1);
}

TEST_F(DevicePopupsTest, AChallengeSellsTurretsPastTheLimit) {
    start_in_bed({.mode = Type_Mode_Gameplay::Challenge});
    // Stands at the limit before the menu opens. Outside a challenge the same count would close
    // the card, as the station's does in the test above.
    human().sum_Turret_Builded = content().build_Tabs.Get_Number_Limit(Turret);
    set_purse(kRich, kRich);
    open(free_tile());
    EXPECT_FALSE(sees("Item_Turret/Layout_Limit"));
    press("Item_Turret");
    EXPECT_TRUE(human().Check_Has_Turret(Turret));
}

// A tile's tap opens its build menu also once the night is over; the result screen lies over it, out of reach.
TEST_F(DevicePopupsTest, ATileTappedAfterTheNightOpensItsMenuUnderTheResult) {
    start_in_bed();
    game().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    run_seconds(1);
    open(free_tile());
    EXPECT_TRUE(sees("UI_Build"));
    // The menu is on the screen, yet no point of the card can be reached by a tap, because the
    // result covers it.
    EXPECT_FALSE(Find_Tap_Point("Item_Turret_Pierce"));
}

TEST_F(DevicePopupsTest, TheFreeUpgradePerkPaysOnceAndOnlyForWhatIsBuilt) {
    DataSaved::Set_Unlock_Skill_Tree_Gem_Player(Type_Skill_Tree_Gem::Skill_6_Upgrade_Free, true);
    start_in_bed();
    Base_Turret& tile = free_tile();
    open(tile);
    // One death of another player is worth one free build. It is counted while the menu is open,
    // so the card must turn to "Free" without being opened again.
    DataSaved::Increase_Count_Other_Player_Die(1);
    EXPECT_TRUE(sees("Item_Turret_Pierce/\"Free\""));

    // A trap takes the tile behind the open menu. The tap that follows must close the menu, build
    // nothing and leave the free build unspent, so the count stays at 1.
    tile.Start_Build_New_Turret(Trap);
    press("Item_Turret_Pierce");
    EXPECT_FALSE(sees("UI_Build"));
    EXPECT_EQ(human().Get_Sum_Turret_Penetation_Builded(), 0);
    EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 1);

    // The same tap on a tile that is still free does build, and takes the count from 1 to 0.
    open(free_tile());
    press("Item_Turret_Pierce");
    EXPECT_TRUE(human().Check_Has_Turret(Turret_Pierce));
    EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 0);

    // Nor does a tile that has gone take the price of what it can no longer hold.
    set_purse(kRich, kRich);
    // This time the free build is spent, so a turret would cost gold and power. The tile is again
    // taken while its menu is open.
    Base_Turret& taken = free_tile();
    open(taken);
    taken.Start_Build_New_Turret(Trap);
    press("Item_Turret");
    EXPECT_FALSE(sees("UI_Build"));
    // The bed's income may come in meanwhile.
    EXPECT_GE(human().sum_Coin, kRich);
    EXPECT_GE(human().sum_Energy, kRich);
    EXPECT_EQ(human().Get_Total_Builded(Turret), 0);
}

TEST_F(DevicePopupsTest, TheTutorialLocksTheMenuOntoItsDevice) {
    start_in_bed({.level = 0, .tutorials = true});
    // Sets the lesson before the menu opens. With this mission the menu drops its close button and
    // accepts only the Energy Tower.
    DataSaved::Set_Index_Claimed_Mission_Tutorial(To_Int(Type_Mission_Tut::Mission_6));
    set_purse(kRich, kRich);
    open(free_tile());
    EXPECT_FALSE(sees("UI_Build/Btn_Close"));
    for (const char* elsewhere : {"Item_Turret", "Tab_Mine"}) tap(elsewhere);
    EXPECT_FALSE(human().Check_Has_Turret(Turret));
    // A tap beside the menu still closes it, and the tile opens it again on the same lesson.
    tap(Vec2{0, 800});
    EXPECT_FALSE(sees("UI_Build"));
    open(free_tile());
    EXPECT_FALSE(sees("UI_Build/Btn_Close"));

    // An empty purse shows that the lesson's device is built without being paid for.
    set_purse(0, 0);
    press("Item_Energy_Tower");
    EXPECT_TRUE(human().Check_Has_Turret(Energy_Tower));
}

// On the first night the lesson's line and the count-down under it stand where the menus open.
TEST_F(DevicePopupsTest, TheMenusTitlesLeaveTheLessonsLineAndTheCountDownInView) {
    DataSaved::Set_Sum_Item_Shop_Turret(Repair_Station, 1);
    // Words differ in length between the languages, so the layout is measured in both. The
    // language is set before each night begins.
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        DataSaved::Set_Current_Language(language);
        start_in_bed({.level = 0, .tutorials = true});
        DataSaved::Set_Index_Claimed_Mission_Tutorial(To_Int(Type_Mission_Tut::Mission_2));
        open(free_tile());
        const auto notices = all_of({"UI_Notice_Tutorials/Card", "UI_Notice_Count_Down_Start_Game"});
        // Without this check a notice that failed to show would leave the loop below with less to
        // compare, and the test would pass for nothing.
        ASSERT_EQ(notices.size(), 2u);
        for (const char* title : {"UI_Build/Title", "UI_Packback/Title"}) {
            // The tile opens the build menu, whose title is measured first. The backpack is
            // reached from there by the switch button.
            if (std::string_view(title).starts_with("UI_Packback")) press("Btn_Packback");
            run_seconds(0.3f);
            const auto ribbon = Find_Targets(title);
            ASSERT_EQ(ribbon.size(), 1u) << title;
            for (const Ref<Object>& notice : notices) EXPECT_TRUE(apart(*ribbon[0], *notice));
        }
    }
}

// The match goes on while the menus are open: the door may want mending, or a monster a booster.
TEST_F(DevicePopupsTest, TheMenusLeaveTheButtonsAtTheFootOfTheScreenInView) {
    // One of each booster is put in stock before the night begins. The size check below then makes
    // sure that all six buttons stand on the screen to be measured.
    for (const Type_Item_Support booster : kAllBoosters) DataSaved::Set_Sum_Item_Support(booster, 1);
    DataSaved::Set_Sum_Item_Shop_Turret(Repair_Station, 1);
    start_in_bed();
    const auto foot = all_of({"UI_GamePlay/Btn_Skill_1", "UI_GamePlay/Btn_Door_Protect", "UI_GamePlay/Btn_Stun",
                              "UI_GamePlay/Btn_Speed_X2", "UI_GamePlay/Btn_Meteorite", "UI_GamePlay/Btn_Money_X2"});
    ASSERT_EQ(foot.size(), 6u);
    open(free_tile());
    // Each menu is paired with the button that leads to the other one. The press at the end of the
    // first round therefore opens the menu that the second round measures.
    for (const auto& [menu, switch_Button] : {std::pair{"UI_Build", "Btn_Packback"}, {"UI_Packback", "Btn_Building"}}) {
        const auto parts = all_of({fmt::format("{}/Panel", menu), fmt::format("{}/{}", menu, switch_Button)});
        ASSERT_EQ(parts.size(), 2u) << menu;
        for (const Ref<Object>& part : parts) {
            for (const Ref<Object>& button : foot) EXPECT_TRUE(apart(*part, *button));
        }
        press(switch_Button);
        run_seconds(0.3f);
    }
}

TEST_F(DevicePopupsTest, TheMonstersBannerShowsForItsWholeTimeUnderAnOpenPopup) {
    start_in_bed();
    open(*human_room().Get_Door_Of_Room());
    UI_Alert_Boss::Instance->Play_Alert(Type_Alert_Boss::Monster_Spawn);
    // Looks at 0.5 and at 9.5 seconds after the alert, when the banner must still be up. After two
    // more seconds, at 11.5, it must be gone.
    for (const float seconds : {0.5f, 9.f}) {
        run_seconds(seconds);
        EXPECT_TRUE(sees("UI_Alert_Boss/Banner")) << "after " << seconds << " more seconds";
    }
    // Had the popup closed on the way, the checks above would say nothing about a banner under an
    // open one.
    ASSERT_TRUE(sees("UI_Upgrade"));
    run_seconds(2);
    EXPECT_FALSE(sees("UI_Alert_Boss/Banner"));

    // Where the two meet, the popup is drawn over the banner.
    const Canvas_In_Game& canvas = *Canvas_In_Game::Instance;
    // Among siblings the one with the higher index is drawn later, so each popup must have a
    // higher index than the banner.
    const int banner = UI_Alert_Boss::Instance->object().sibling_index();
    for (const Object* popup :
         {&canvas.m_UI_Build->object(), &canvas.m_UI_Packback->object(), &canvas.m_UI_Upgrade->object()}) {
        EXPECT_GT(popup->sibling_index(), banner) << popup->name();
    }
}

TEST_F(DevicePopupsTest, TheBackpackSpendsItsStockOnlyOnADeviceThatIsBuilt) {
    DataSaved::Set_Sum_Item_Shop_Turret(Repair_Station, 2);
    start_in_bed();
    // Opens a free tile, goes over to the backpack, lets the caller change the match behind the
    // open menu and then taps the station. Returns the stock that is left, so that each call below
    // reads as one attempt and its cost.
    const auto use_station = [this](const std::function<void(Base_Turret&)>& meanwhile) {
        Base_Turret& tile = free_tile();
        open(tile);
        press("Btn_Packback");
        meanwhile(tile);
        press("UI_Packback/Item_Repair_Station/Btn_Build");
        EXPECT_FALSE(sees("UI_Packback"));
        return DataSaved::Get_Sum_Item_Shop_Turret(Repair_Station);
    };
    // The stock goes 2, 1, 1 over the three attempts: the tile taken by a trap costs nothing, the
    // free tile costs one, and the night that has ended costs nothing.
    EXPECT_EQ(use_station([](Base_Turret& tile) { tile.Start_Build_New_Turret(Trap); }), 2);
    EXPECT_EQ(use_station([](Base_Turret&) {}), 1);
    EXPECT_TRUE(human().Check_Has_Turret(Repair_Station));

    // Back to zero, so that the station built just before does not bar the next attempt by its
    // limit and the end of the night is the only reason left.
    human().sum_Repair_Station_Builded = 0;
    EXPECT_EQ(use_station([](Base_Turret&) { game().Set_Is_End_Level(); }), 1);
}

// Once the tile has been built on, the switch between the two menus leaves both closed: there is nothing to build on.
TEST_F(DevicePopupsTest, SwitchingMenusOverATileThatHasGoneOpensNeither) {
    DataSaved::Set_Sum_Item_Shop_Turret(Repair_Station, 1);
    start_in_bed();
    // Tries the switch in both directions. The path names the menu as well as the button, so each
    // press goes to the menu that is meant to be open.
    for (const char* button : {"UI_Build/Btn_Packback", "UI_Packback/Btn_Building"}) {
        Base_Turret& tile = free_tile();
        open(tile);
        if (std::string_view(button).starts_with("UI_Packback")) press("Btn_Packback");
        tile.Start_Build_New_Turret(Trap);
        run_frames(1);
        press(button);
        run_frames(1);
        EXPECT_FALSE(sees("UI_Build")) << button;
        EXPECT_FALSE(sees("UI_Packback")) << button;
    }
}

// A hand that a scrolling list cuts in half points at nothing a player can make out.
// The hand comes out on the only card, at the top of the list, which cuts off whatever stands out of it.
TEST_F(DevicePopupsTest, TheBackpackLessonsHandPointsAtTheBuildButtonWholeAndOffTheCardsText) {
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        DataSaved::Set_Current_Language(language);
        DataSaved::Set_Sum_Item_Shop_Turret(Repair_Station, 1);
        start_in_bed();
        // Set after the night has begun and before the menu opens, and again for each language, so
        // that the hint hand is asked for on both rounds.
        DataSaved::Set_Complete_Tut_Use_Packback_Item(false);
        open(free_tile());
        press("Btn_Packback");
        const auto hands = Find_Targets("UI_Packback/Item_Repair_Station/Hand");
        ASSERT_EQ(hands.size(), 1u);
        const engine::Rect button = Find_Targets("Item_Repair_Station/Btn_Build").at(0)->get<Widget>()->canvas_rect();
        // The hand's own position is its fingertip. It is turned into pixels first, because
        // canvas_rect gives the button in those.
        EXPECT_TRUE(button.contains(Canvas::to_pixels(hands[0]->position()))) << "the fingertip is off the button";

        const Ref<Object> picture = hands[0]->find("Picture");
        // The star matches any text, so this gathers each label on the station's card.
        const auto texts = Find_Targets("UI_Packback/Item_Repair_Station/\"*\"");
        ASSERT_FALSE(texts.empty());
        // The hand moves as it pokes, so one look would not do. It is measured at every fourth
        // frame until kPokeFrames have passed.
        for (int frame = 0; frame < kPokeFrames; frame += 4, run_frames(4)) {
            const engine::Rect hand = drawn_rect(*picture);
            // Climbs from the picture through its parents and stops at each one that clips. The
            // hand is uncut when both its lowest and its highest corner lie within that window,
            // since the boxes are upright.
            for (Ref<Object> above = picture; above; above = above->parent()) {
                if (!above->get<engine::Clip>()) continue;
                const engine::Rect window = above->get<Widget>()->canvas_rect();
                EXPECT_TRUE(window.contains(hand.min) && window.contains(hand.max)) << Path_Of(*above);
            }
            for (const Ref<Object>& text : texts) {
                EXPECT_FALSE(hand.overlaps(text_rect(*text->get<Label>()))) << Path_Of(*text) << " on frame " << frame;
            }
        }
    }
}

TEST_F(DevicePopupsTest, TheBackpackButtonsHintHandLiesWithinTheScreen) {
    DataSaved::Set_Sum_Item_Shop_Turret(Repair_Station, 1);
    start_in_bed();
    DataSaved::Set_Complete_Tut_Use_Packback_Item(false);
    open(free_tile());
    const auto hands = Find_Targets("UI_Build/Btn_Packback/Hand/Wrist/Picture");
    ASSERT_EQ(hands.size(), 1u);
    const engine::Rect hand = hands[0]->get<Widget>()->canvas_rect();
    // Canvas coordinates have their origin in the middle of the screen, so the screen reaches half
    // its size to each side.
    const engine::Rect screen{-engine::kCanvasSize / 2.f, engine::kCanvasSize / 2.f};
    EXPECT_TRUE(screen.contains(hand.min) && screen.contains(hand.max))
        << "from " << hand.min.x << ", " << hand.min.y << " to " << hand.max.x << ", " << hand.max.y;
}

TEST_F(DevicePopupsTest, ATurretIsUpgradedAndThenRemovedForHalfItsPrice) {
    start_in_bed();
    // Held as a Ref and not as a plain reference, because the removal destroys the turret and the
    // Ref then tests false.
    const Ref<Base_Turret> turret = build(Turret);
    // The price of level 1, which the turret has reached when it is removed. The refund is half of
    // this alone, without a share of what building it cost.
    const Model_Price price = price_of(Turret, 1);
    set_purse(kRich, kRich);
    // Clicks without open(), whose wait would let the first tap through. Here the tap comes after
    // three frames and must be ignored, and the same tap 0.3 seconds later must buy.
    turret->On_Turret_Click();
    run_frames(3);
    press("First_Card/Btn_Upgrade");
    EXPECT_EQ(turret->level_Curr, 0) << "the second tap of a double tap bought it";
    run_seconds(0.3f);
    press("First_Card/Btn_Upgrade");
    EXPECT_EQ(turret->level_Curr, 1);

    open(*turret);
    EXPECT_TRUE(sees("Second_Card/\"Remove\""));
    engine::clock().set_time_scale(0);  // so that the bed pays nothing meanwhile
    run_frames(1);
    // Emptied just before the removal, so that what the purse holds afterwards is the refund and
    // nothing else.
    set_purse(0, 0);
    press("Second_Card/Btn_Upgrade");
    EXPECT_FALSE(turret);
    EXPECT_EQ(human().Get_Sum_Coin(), price.price_Coin / 2);
    EXPECT_EQ(human().Get_Sum_Energy(), price.price_Energy / 2);
}

TEST_F(DevicePopupsTest, ADeviceThatFallsWhileItsPopupIsOpenCostsAndRefundsNothing) {
    start_in_bed();
    for (const char* button : {"First_Card/Btn_Upgrade", "Second_Card/Btn_Upgrade"}) {
        // The round before left the clock stopped, and building and opening need it to run.
        engine::clock().set_time_scale(1);
        Base_Turret& turret = build(Turret);
        open(turret);
        turret.Remove_Item_Success();
        engine::clock().set_time_scale(0);
        run_frames(1);
        // Filled only after the turret has gone, with the clock stopped, so the exact check below
        // catches both a charge and a refund made by the tap.
        set_purse(kRich, kRich);
        press(button);
        EXPECT_FALSE(sees("UI_Upgrade")) << button;
        EXPECT_EQ(human().Get_Sum_Coin(), kRich) << button;
    }
}

TEST_F(DevicePopupsTest, ASkippedVideoBringsThePopupBackAndAWatchedOneUpgrades) {
    start_in_bed();
    Base_Turret& door = *human_room().Get_Door_Of_Room();
    open(door);
    press("Second_Card/Btn_Upgrade");
    skip_video();
    // The video must give the clock back at normal speed, also when it is skipped, or the night
    // would stand still.
    EXPECT_EQ(engine::clock().time_scale(), 1);
    EXPECT_EQ(door.level_Curr, 0);

    // Pressed without opening the door again: the popup has to have come back by itself after the
    // skipped video.
    press("Second_Card/Btn_Upgrade");
    watch_video();
    EXPECT_EQ(door.level_Curr, 1);
    EXPECT_EQ(engine::clock().time_scale(), 1);
    EXPECT_FALSE(sees("UI_Upgrade"));
}

// The cards are those of the device as it stands, however its level moved while they were up, and a tap pays what
// they show.
TEST_F(DevicePopupsTest, AnOpenPopupFollowsItsDeviceAndChargesWhatItShows) {
    start_in_bed();
    Base_Turret& door = *human_room().Get_Door_Of_Room();
    // What the door's owner really pays for a level: the listed price after My_Utils::Get_Price
    // has reckoned in the character.
    const auto due = [&door](int level) {
        return My_Utils::Get_Price(door.m_Type_Character, Door, price_of(Door, level)).price_Coin;
    };
    // Levels count from 0 in the code and from 1 on the card, so an offer of level 1 shows the
    // text for 2 beside the price of level 1.
    const auto offers = [&due](int level) {
        return sees(fmt::format("First_Card/\"{}\"", Device_Face::Get_Level_Text(level + 1))) &&
               sees(fmt::format("First_Card/\"{}\"", due(level)));
    };
    // Taps the upgrade, checks that the door rose by one level and returns the gold it took. It is
    // exact only while the clock stands, since income would hide part of the cost.
    const auto buy = [this, &door] {
        const int before = human().Get_Sum_Coin();
        const int level = door.level_Curr;
        press("First_Card/Btn_Upgrade", 1);
        EXPECT_EQ(door.level_Curr, level + 1);
        return before - human().Get_Sum_Coin();
    };
    set_purse(kRich, kRich);
    open(door);
    ASSERT_TRUE(offers(1)) << Describe_Screen();

    // Raises the door from 0 to 1 past the popup. The cards must now offer 2, which is then
    // bought, so the next part begins at level 2.
    door.Upgrade_Item_Success();
    run_seconds(0.3f);
    EXPECT_TRUE(offers(2)) << Describe_Screen();
    engine::clock().set_time_scale(0);  // so that the bed pays nothing meanwhile
    set_purse(kRich, kRich);
    EXPECT_EQ(buy(), due(2));

    DataSaved::Set_Coin(100, true);
    open(door);
    engine::clock().set_time_scale(1);
    // A damaged door can be repaired for gems. That repair also lifts it from level 2 to 3, so the
    // open popup must go on to offer 4.
    human_room().Get_Door_Of_Room()->Take_Damage_Percent(1);
    press("Btn_Fix_By_Gem", 2);
    run_frames(2);
    EXPECT_EQ(door.level_Curr, 3);
    ASSERT_TRUE(sees("UI_Upgrade"));
    EXPECT_TRUE(offers(4)) << Describe_Screen();
    run_seconds(0.3f);
    engine::clock().set_time_scale(0);
    set_purse(kRich, kRich);
    EXPECT_EQ(buy(), due(4));
}

// The cards turn to the new step on the frame after the device changes, and a tap then buys that step at its price.
TEST_F(DevicePopupsTest, ATapJustAfterTheDeviceChangesBuysTheStepNowShown) {
    start_in_bed();
    Base_Turret& door = *human_room().Get_Door_Of_Room();
    set_purse(kRich, kRich);
    open(door);
    door.Upgrade_Item_Success();
    // One frame is enough for the cards to turn. Unlike a popup that has just opened, one whose
    // cards have changed must take a tap at once.
    run_frames(1);
    engine::clock().set_time_scale(0);  // so that the bed pays nothing meanwhile
    // Read after the change: the door is at 1 here, so the tap must take it to 2 and charge the
    // price of 2.
    const int level = door.level_Curr;
    const int before = human().Get_Sum_Coin();
    press("First_Card/Btn_Upgrade");
    EXPECT_EQ(door.level_Curr, level + 1);
    EXPECT_EQ(before - human().Get_Sum_Coin(),
              My_Utils::Get_Price(door.m_Type_Character, Door, price_of(Door, level + 1)).price_Coin);
}

// A character's own income, and a perk's, are on the card, which tells what a second at that level will pay.
TEST_F(DevicePopupsTest, ACardShowsTheLevelsOwnGoldAndPowerWhateverItsOwnerAdds) {
    start_in_bed({.character = Type_Character::Student});
    Bed_Controller& bed = *human_room().Get_Bed_Controller();
    const int gold = content().devices.Get_Data_Info_Turret(Bed, 1).model_Skills->coin;
    set_purse(kRich, kRich);
    open(bed);
    ASSERT_TRUE(sees(fmt::format("First_Card/\"Gain gold: {} gold/s\"", gold))) << Describe_Screen();
    press("First_Card/Btn_Upgrade");
    ASSERT_EQ(bed.level_Curr, 1);
    // Runs until the gold changes, for two seconds at most, and returns the new total.
    const auto next_pay = [this] {
        const int before = human().Get_Sum_Coin();
        EXPECT_TRUE(run_until([&] { return human().Get_Sum_Coin() != before; }, 2));
        return human().Get_Sum_Coin();
    };
    // The first call only brings the test to a moment of payment. The difference to the second is
    // then one whole pay: with a card that says 2, it must be 3.
    const int paid = next_pay();
    EXPECT_EQ(next_pay() - paid, gold + 1) << "the Student's bed pays one more than its card says";

    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_9_Energy_Tower_Add_1, true);
    start_in_bed({.character = Type_Character::Scientist});
    // The table's own figure for a new tower. Neither the Scientist nor the perk unlocked above
    // may change what the card lists.
    const int listed = content().devices.Get_Data_Info_Turret(Energy_Tower, 0).model_Skills->energy;
    open(free_tile());
    EXPECT_TRUE(sees(fmt::format("Item_Energy_Tower/\"Gain power: {} power/s\"", listed))) << Describe_Screen();
}

TEST_F(DevicePopupsTest, ABedWaitsForItsRequirement) {
    start_in_bed();
    Base_Turret& bed = *human_room().Get_Bed_Controller();
    // Raises the bed until the next level asks for something the player lacks. The check inside
    // ends the test if the bed runs out of levels first, where the loop would otherwise have
    // nothing to stop it.
    while (My_Utils::Check_Requirement(Type_Player::Player_1, bed.model_Info_Turret_Upgrade.requirement_Upgrades)) {
        ASSERT_FALSE(bed.Is_Last_Level());
        bed.Upgrade_Item_Success();
    }
    const int level = bed.level_Curr;
    set_purse(kRich, kRich);
    open(bed);
    EXPECT_FALSE(sees("Second_Card"));
    press("First_Card/Btn_Upgrade");
    EXPECT_EQ(bed.level_Curr, level);
}

TEST_F(DevicePopupsTest, ATurretsCardNamesItsConditionThoughOnlyABedWaitsForOne) {
    start_in_bed();
    Base_Turret& turret = build(Turret);
    // A condition written onto this one turret: a bed at level 10, which a new night does not
    // have. The check below makes sure that it is unmet, or the upgrade would prove nothing.
    turret.model_Info_Turret_Upgrade.requirement_Upgrades = {Bed, 10};
    ASSERT_FALSE(
        My_Utils::Check_Requirement(Type_Player::Player_1, turret.model_Info_Turret_Upgrade.requirement_Upgrades));
    const int level = turret.level_Curr;
    set_purse(kRich, kRich);
    open(turret);
    EXPECT_TRUE(sees("First_Card/\"Condition*\""));
    // The card names the condition, yet the tap goes through. For a bed in the same state the test
    // above expects the level to stay.
    press("First_Card/Btn_Upgrade");
    EXPECT_EQ(turret.level_Curr, level + 1);
}

TEST_F(DevicePopupsTest, EachKindOfCardAddsItsOwnReckoningOfTheCharactersGrowth) {
    constexpr Type_Character kHero = Type_Character::Miner;
    constexpr int kLevels = 3;
    DataSaved::Set_Is_Show_Star_Lv_SKin(kHero, 2, false);
    DataSaved::Set_Is_Show_Lv_Rank_SKin(kHero, kLevels, false);
    const Data_Info_Character& hero = content().characters.Get_Data_Info_Character(kHero);
    const auto& stars = content().ranks.Get_Data_Info_Character(hero.m_Rank_Character).m_Info_Type_Rank;
    const float first_Star = 5 * stars[0].m_Dame_Increase_With_Each_Level_Star;
    const float each_Level = stars[1].m_Dame_Increase_With_Each_Level_Star;
    const float each_Star = stars[1].m_Dame_Increase_With_Each_Star;
    // With 2 for each level, 10 for each star and an attack of 5, this is 2 * 3 + 10 + 5 = 21, the
    // bonus that the build card adds.
    const float own = each_Level * kLevels + each_Star + hero.m_Atk;
    // The bonus is added before the fraction is cut off, so 10.5 and 1.6 are shown as 12 and not
    // as 11.
    const auto shows_damage = [](std::string_view card, int level, float bonus) {
        const float damage = content().devices.Get_Data_Info_Turret(Turret, level).model_Skills->damage + bonus;
        return sees(fmt::format("{}/\"Damage: {}\"", card, static_cast<int>(damage)));
    };

    start_in_bed({.character = kHero});
    open(free_tile());
    EXPECT_TRUE(shows_damage("Item_Turret", 0, own)) << Describe_Screen();
    press("UI_Build/Btn_Close");
    open(build(Turret));
    // The upgrade card counts the first star's levels as well and doubles the sum: if those come
    // to 5, the 21 above becomes 2 * (5 + 21) = 52.
    EXPECT_TRUE(shows_damage("First_Card", 1, 2 * (first_Star + own))) << Describe_Screen();
    // Stat_Bonus reckons in a third way, without the attack: with the same numbers, 2 * (1 + 3 +
    // 10) + 10 = 38.
    EXPECT_FLOAT_EQ(Stat_Bonus::Of_Rank(kHero).m_dame_Bonus, each_Level * (1 + kLevels + 10) + each_Star);
}

// The backpack and the device choice describe the bed turret, as they do every device they do not list stats for.
TEST_F(DevicePopupsTest, OnlyTheUpgradeAndBuildCardsListABedTurretsStats) {
    const Model_Info_Turret& bed_Turret = content().devices.Get_Data_Info_Turret(Turret_Bed, 0);
    const std::vector<std::string> description{
        My_Utils::Get_Content_By_Language(bed_Turret.description_EN, bed_Turret.description_VI)};
    // The last argument asks for the bed turret's stats. Without it the description is the only
    // line, and with it the lines must differ and not be empty.
    EXPECT_EQ(Device_Face::Get_Lines(bed_Turret, {}, false), description);
    const std::vector<std::string> stats = Device_Face::Get_Lines(bed_Turret, {}, true);
    EXPECT_NE(stats, description);
    EXPECT_FALSE(stats.empty());
}

TEST_F(DevicePopupsTest, ADoorThatGoesDuringItsVideoIsNotUpgraded) {
    start_in_bed();
    Base_Turret& door = *human_room().Get_Door_Of_Room();
    open(door);
    press("Second_Card/Btn_Upgrade");
    // The door goes while the video is still playing. From here on the reference leads nowhere, so
    // the checks look only at the popup and the clock, which must run again although there was
    // nothing to upgrade.
    door.object().destroy();
    watch_video();
    EXPECT_FALSE(sees("UI_Upgrade"));
    EXPECT_EQ(engine::clock().time_scale(), 1);
}

}  // namespace
