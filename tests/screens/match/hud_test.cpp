// The head-up display and the small panels of a match, by taps in the real scene.
#include <set>

#include "defences/bed/bed_controller.h"
#include "defences/door/door_controller.h"
#include "defences/golems/golem_controller.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/settings.h"
#include "match/camera/camera_movement.h"
#include "match/characters/character_controller.h"
#include "match/map/map_layout.h"
#include "match/match_channels.h"
#include "match/match_content.h"
#include "monsters/base_boss.h"
#include "playtest/target.h"
#include "screens/match/alerts/ui_alert.h"
#include "screens/match/alerts/ui_alert_boss.h"
#include "screens/match/alerts/ui_alert_ingame.h"
#include "screens/match/alerts/ui_notice_ingame.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/device_choice/ui_select_turret.h"
#include "screens/match/gift/gift_in_game_controller.h"
#include "screens/match/hud/ui_gameplay.h"
#include "screens/match/popup_test.h"
#include "screens/match/story/ui_story_dialoge_in_game.h"

namespace {

// Loads real nights and taps their buttons, then reads the outcome from the screen, the players'
// data and the saves. Menus, lessons and stories hold the night by setting the clock's scale to 0,
// which is what is_frozen looks at.
class HudTest : public PopupTest {
protected:
    static UI_GamePlay& hud() { return *Canvas_In_Game::Instance->m_UI_GamePlay; }
    static bool is_frozen() { return engine::clock().time_scale() == 0; }

    // Hides the base's press, so a tap in these tests waits up to 10 s for its target, and a menu
    // that is still opening needs no pause before it.
    void press(std::string_view target) { PopupTest::press(target, 10); }

    // Takes the door's whole health at once, so the room must still have its door. The half second
    // lets the repair offer come up or, when none is left, the door fall.
    void break_door() {
        human_room().Get_Door_Of_Room()->Take_Damage_Percent(1);
        run_seconds(0.5f);
    }
};

TEST_F(HudTest, PauseGivesTheJoystickBackOnlyIfItTookIt) {
    start_night();
    press("Btn_Pause");
    EXPECT_TRUE(is_frozen());
    EXPECT_FALSE(is_showing("Joystick"));
    press("Btn_Continue");
    EXPECT_TRUE(is_showing("Joystick"));

    // In bed the joystick is already away, so the pause takes nothing and going on must not bring
    // it out.
    go_to_bed();
    press("Btn_Pause");
    press("Btn_Continue");
    EXPECT_FALSE(is_frozen());
    EXPECT_FALSE(is_showing("Joystick"));
}

TEST_F(HudTest, SkillsFireOnceForEachCooldown) {
    DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Raven, true);
    start_night({.character = Type_Character::Raven});
    go_to_bed();
    int repairs = 0;
    human().m_Live_Data_Active_Skill_1.OnValueChanged.connect(hud(), [&] { ++repairs; });

    const int gold = human().Get_Sum_Coin();
    // The second round falls within both cooldowns and must change nothing.
    for (int i = 0; i < 2; ++i) {
        press("Btn_Skill_1");
        press("Btn_Skill_2");
    }
    EXPECT_EQ(repairs, 1);
    // One use pays about 1000 and the margin takes in other income; a second use would bring the
    // sum near 2000.
    EXPECT_NEAR(human().Get_Sum_Coin() - gold, 1000, 100);
    EXPECT_TRUE(sees(fmt::format("Coin/\"{}\"", human().Get_Sum_Coin())));

    run_seconds(31);
    press("Btn_Skill_1");
    EXPECT_EQ(repairs, 2);
    // The listener holds a reference to the local counter, so it has to be taken off before the
    // test returns and the counter is gone.
    human().m_Live_Data_Active_Skill_1.Stop_Listening(hud());
}

// Steering and coming back makes a cooling skill ready at once. Pressed again, it cools down anew, but the first
// cooldown still runs out on its own time and makes it ready then.
TEST_F(HudTest, TheFirstCooldownStillEndsOnItsTimeAfterTheButtonCameBack) {
    start_night();
    go_to_bed();
    int repairs = 0;
    human().m_Live_Data_Active_Skill_1.OnValueChanged.connect(hud(), [&] { ++repairs; });
    press("Btn_Skill_1");
    run_seconds(10);
    // Out and back again without a step taken: this alone makes the cooling button ready.
    hud().Set_Active_Joystick(true);
    hud().Set_Active_Joystick(false);
    press("Btn_Skill_1");
    // Now 25 s after the first press and 15 s after the second, both cooldowns are still running,
    // so the next press is dropped and the count stays at 2.
    run_seconds(15);
    press("Btn_Skill_1");
    EXPECT_EQ(repairs, 2);
    // Now 31.5 s after the first press but 21.5 s after the second: only the end of the first
    // cooldown can have made the button ready.
    run_seconds(6.5f);
    press("Btn_Skill_1");
    EXPECT_EQ(repairs, 3);
    human().m_Live_Data_Active_Skill_1.Stop_Listening(hud());
}

// The repair lesson makes a cooling first skill ready without stopping its dial: the earlier cooldown still ends on
// its own time and makes it ready then.
TEST_F(HudTest, TheRepairLessonLeavesARunningCooldownToEndOnItsTime) {
    start_night({.tutorials = true});
    go_to_bed();
    int repairs = 0;
    human().m_Live_Data_Active_Skill_1.OnValueChanged.connect(hud(), [&] { ++repairs; });
    press("Btn_Skill_1");
    run_seconds(10);
    // The lesson freezes the night until its button is pressed. That press has to set the clock
    // going again, or the cooldowns would not run on.
    hud().Show_Tut_Fix_Door();
    press("Btn_Skill_1");
    EXPECT_FALSE(is_frozen());
    // Together with the 10 s above this makes 31.5 s since the first press, and 21.5 s since the
    // one in the lesson, whose own cooldown is not over yet.
    run_seconds(21.5f);
    press("Btn_Skill_1");
    EXPECT_EQ(repairs, 3);
    human().m_Live_Data_Active_Skill_1.Stop_Listening(hud());
}

TEST_F(HudTest, OnlySomeCharactersHaveASecondSkillButton) {
    // No skill is unlocked in this test, so Safeguard's second button does not wait for an unlock.
    for (const auto& [character, has_Button] : {std::pair{Type_Character::Vampire_Hunter, false},
                                                {Type_Character::Student, false},
                                                {Type_Character::Safeguard, true}}) {
        start_night({.character = character});
        go_to_bed();
        EXPECT_EQ(is_showing("Btn_Skill_2"), has_Button) << Enum_Name(character);
    }
}

TEST_F(HudTest, EilifsAndSafeguardsSkillsLastTheirTime) {
    // Looks one second before the end and one second after it: an effect of 5 s must be on at 4 s
    // and off at 6 s. The channel is bound before the night loads, so it has to outlive the change
    // of scene.
    const auto expect_Lasts = [this](Type_Character character, const Bool_Global_Variable& channel, float seconds) {
        SCOPED_TRACE(Enum_Name(character));
        DataSaved::Set_Is_Unlock_Skill_2(character, true);
        start_night({.character = character});
        go_to_bed();
        press("Btn_Skill_2");
        run_seconds(seconds - 1);
        EXPECT_TRUE(channel.Value());
        run_seconds(2);
        EXPECT_FALSE(channel.Value());
    };
    expect_Lasts(Type_Character::Eilif, match_channels().m_Live_Data_Skill_2_Eilif, 5);
    // Safeguard's effect is fired by Btn_Skill_2 although its channel has Skill_1 in its name.
    expect_Lasts(Type_Character::Safeguard, match_channels().m_Live_Data_Skill_1_Safeguard, 20);
}

TEST_F(HudTest, TheGolemButtonLooksAtTheGolem) {
    DataSaved::Set_Is_Unlock_Skill_3(Type_Character::Calida, true);
    start_night({.character = Type_Character::Calida});
    go_to_bed();
    const Ref<Golem_Controller> golem = human_room().m_Bed->Get_Golem();
    ASSERT_TRUE(golem);
    // Moves the view about 8.5 units off, so that ending within 1 unit of the golem can be put
    // down to the button.
    Camera::main()->object().set_position(golem->position() + Vec2{6, 6});
    press("Btn_Golem");
    EXPECT_LT(glm::distance(Camera::main()->position(), golem->position()), 1);
}

// The night's title opens large in the middle of the screen, where the camera holds the human's character, and then
// flies to its place: all the way it leaves her, from her feet to the pointer over her head, in view.
TEST_F(HudTest, TheOpeningTitleStandsClearOfThePlayersCharacter) {
    constexpr float kHalfWidth = 75;  // of her figure, hair and hat
    for (const char* language : {"English", "Vietnamese"}) {
        for (const Night& night :
             {Night{.level = 0, .tutorials = true}, Night{.mode = Type_Mode_Gameplay::Story_Level}}) {
            SCOPED_TRACE(fmt::format("night {}, in {}", night.level, language));
            DataSaved::Set_Current_Language(language);
            Load_Night(night);
            ASSERT_TRUE(run_until([] { return sees("BG_Anim_Time"); }, 20));
            const Character_Controller& her = *game().Get_Curr_Character_Controller();
            const SpriteRenderer& pointer = *her.object().find("Pointer")->get<SpriteRenderer>();
            // Ends when the title is gone. The camera is read again at each look, every sixth
            // frame, because the figure's place on the screen moves with it.
            for (int frame = 0; sees("BG_Anim_Time"); frame += 6, run_frames(6)) {
                const Camera& camera = *Camera::main();
                const Vec2 feet = camera.world_to_screen(her.position());
                const float head = camera.world_to_screen(pointer.world_bounds().max).y;
                // A box round her from the feet up to the top of the pointer, 75 to either side:
                // with her feet at x = 20 it runs from -55 to 95.
                const engine::Rect figure{feet - Vec2{kHalfWidth, 0}, {feet.x + kHalfWidth, head}};
                const engine::Rect title =
                    Find_Targets("Night_Display/Layout_Time").at(0)->get<Widget>()->canvas_rect();
                ASSERT_FALSE(title.overlaps(figure)) << "on frame " << frame;
            }
        }
    }
}

// The stick waits where the player has not yet to look for a bed: wherever she starts, it leaves every bed round her in
// view. The view rides on her, so she is stood on each start point of each map of each mode in turn.
TEST_F(HudTest, TheIdleJoystickLeavesTheBedsRoundTheStartInView) {
    for (const auto& [mode, mode_Name] : kEnumMembers<Type_Mode_Gameplay>) {
        const std::vector<Data_Info_Level>& levels = content().Get_Levels(mode).m_All_Level;
        std::set<const Map_Layout*> seen;
        for (int level = 0; level < std::ssize(levels); ++level) {
            const Map_Layout& layout = match_content().Get_Map(mode, levels[level].m_Type_Map);
            // Levels that share a map share one layout object, so its address tells whether the
            // map has been checked already.
            if (!seen.insert(&layout).second) continue;
            const bool is_First_Night = mode == Type_Mode_Gameplay::Story && level == 0;
            start_night({.mode = mode, .level = level, .tutorials = is_First_Night});
            Object& her = game().Get_Curr_Character_Controller()->object();
            // Two windows of the same 9:16 shape, one twice as large as the other, so that the
            // result does not hang on the scale.
            for (const glm::ivec2& window : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}}) {
                driver().Set_Window(window.x, window.y);
                // Found after the window has changed, so that the rectangle belongs to the size
                // being checked.
                const auto stick = Find_Targets("Joystick/Base");
                ASSERT_EQ(stick.size(), 1u) << layout.file;
                const engine::Rect resting = stick[0]->get<Widget>()->canvas_rect();
                for (const Vec2& start : layout.start_Points) {
                    SCOPED_TRACE(fmt::format("{} night {}: {} at {}, at {} x {}", mode_Name, level, layout.file,
                                             layout.Describe(start), window.x, window.y));
                    her.set_position(start);
                    const Camera& camera = *Camera::main();
                    // No frame runs after she is moved, so the camera has to give her new position
                    // at once. Were it still at the old one, the beds would be measured from the
                    // wrong view.
                    ASSERT_LT(glm::distance(camera.position(), start), 0.01f);
                    int beds = 0;
                    map().object().for_each<SpriteRenderer>([&](SpriteRenderer& picture) {
                        // Takes in the active pictures on a bed or on anything below it, and
                        // passes over the rest of the map.
                        if (!picture.object().active() || !picture.object().get_above<Bed_Controller>()) return;
                        const engine::Rect world = picture.world_bounds();
                        // The corners are sorted again after the change to screen coordinates, so
                        // that the rectangle is the right way round whichever way the axes run.
                        const Vec2 a = camera.world_to_screen(world.min), b = camera.world_to_screen(world.max);
                        EXPECT_FALSE(resting.overlaps({glm::min(a, b), glm::max(a, b)})) << Path_Of(picture.object());
                        ++beds;
                    });
                    // A start with no bed picture at all would pass without a single comparison.
                    ASSERT_GT(beds, 0);
                }
            }
        }
    }
}

TEST_F(HudTest, InATallWindowTheBarsKeepToTheRealEdges) {
    start_night();
    go_to_bed();
    // How far each lies from the edge that it belongs to.
    const auto measure = [] {
        std::vector<float> gaps;
        const float edge = engine::canvas_size().y / 2;
        for (const char* name : {"Btn_Pause", "Layout_Time", "Coin", "Btn_Daily_Quest"}) {
            const auto found = Find_Targets(fmt::format("UI_GamePlay/{}", name));
            // The canvas has its middle at 0, so a top edge at 900 and a bar that reaches up to
            // 850 give 50. A part that is not found gives -1, which fails the check that no gap is
            // negative.
            gaps.push_back(found.empty() ? -1 : edge - engine::Widget::of(*found.front()).canvas_rect().max.y);
        }
        for (const char* name : {"Btn_Skill_1", "Layout_Item_Support/Holder"}) {
            const auto found = Find_Targets(fmt::format("UI_GamePlay/{}", name));
            // The lower edge is at -edge, hence the plus: a button that reaches down to -850 over
            // an edge at -900 gives 50.
            gaps.push_back(found.empty() ? -1 : edge + engine::Widget::of(*found.front()).canvas_rect().min.y);
        }
        return gaps;
    };
    const std::vector<float> designed = measure();
    EXPECT_THAT(designed, testing::Each(testing::Ge(0)));
    driver().Set_Window(420, 1040);
    // Makes sure that the canvas really grew taller; otherwise equal gaps would prove nothing.
    EXPECT_GT(engine::canvas_size().y, engine::kCanvasSize.y);
    EXPECT_THAT(measure(), testing::Pointwise(testing::FloatNear(0.5f), designed));
}

TEST_F(HudTest, TheMonsterModeHasNoCountersOrSkillsToFailOn) {
    start_night({.side = Type_Mode_Play::Boss, .players = 2});
    hud().Set_Active_Joystick(false);
    // With no button on the screen to tap, the handlers are called directly, and have to cope with
    // a display that lacks its counters and skills.
    hud()._Btn_Skill_1_On_Click();
    hud()._Btn_Skill_2_On_Click();
    hud().Update_UI_Coin();
    for (const char* name : {"Counter", "Btn_Skill_1", "Btn_Skill_2", "Layout_Mode_Defence"}) {
        EXPECT_FALSE(is_showing(name)) << name;
    }
}

// The first night's lesson and its find-a-room hint come out on either side.
TEST_F(HudTest, TheFirstNightsLessonShowsOnBothSides) {
    for (const Type_Mode_Play side : {Type_Mode_Play::Player, Type_Mode_Play::Boss}) {
        start_night({.level = 0, .side = side, .players = 2, .tutorials = true});
        EXPECT_TRUE(is_showing("UI_Notice_Tutorials")) << Enum_Name(side);
        EXPECT_TRUE(sees("Tut_Find_Room")) << Enum_Name(side);
    }
}

TEST_F(HudTest, ThePulseFollowsOnlyTheHumansRow) {
    start_night({.players = 2});
    Data_Player::Of_Slot(Type_Player::Player_2).Notify_Attacking(true);
    EXPECT_TRUE(sees("Row_Player_2/Attacking"));
    EXPECT_FALSE(is_showing("BG_Warning"));

    human().Notify_Attacking(true);
    EXPECT_TRUE(is_showing("BG_Warning"));
    // After the death the row shows it, and the attack reported next no longer lights the warning.
    human().Notify_Die(true);
    human().Notify_Attacking(true);
    EXPECT_FALSE(is_showing("BG_Warning"));
    EXPECT_TRUE(sees("Row_Player_1/Died"));
}

// The banner and the human's row share the pulse: each call that finds it on starts it again from its faintest.
TEST_F(HudTest, EachCallStartsThePulseAgain) {
    start_night();
    const auto glow = [] {
        return Canvas_In_Game::Instance->object().find("BG_Warning")->find("Glow")->get<Image>()->alpha();
    };
    Canvas_In_Game::Instance->Check_Show_Warning(true);
    run_seconds(0.5f);
    EXPECT_GT(glow(), 0.4f);
    // No frame runs before the glow is read again, so 0.3 is where the pulse starts and not a
    // value that it swung back to.
    Canvas_In_Game::Instance->Check_Show_Warning(true);
    EXPECT_FLOAT_EQ(glow(), 0.3f);
    Canvas_In_Game::Instance->Check_Show_Warning(false);
    EXPECT_FALSE(is_showing("BG_Warning"));
}

TEST_F(HudTest, APortraitLooksAtItsBedOnceTheHumanHasARoomToo) {
    start_night({.players = 2});
    // Waits for the computer player to take a room while the human still has none, which is the
    // case where the portrait must do nothing.
    ASSERT_TRUE(run_until([] { return map().Get_Count_All_Room_Has_Player() == 1; }));
    const Vec2 bed = map().Get_Room_Has_Player_By_Index(0)->Get_Position_Bed();
    const auto distance_To_Bed = [bed] { return glm::distance(Camera::main()->position(), bed); };
    const float before = distance_To_Bed();
    press("Row_Player_2");
    // Compared exactly: the tap must not move the camera even a little.
    EXPECT_EQ(distance_To_Bed(), before);

    go_to_bed();
    // Lets the view settle on the human's own bed before the portrait calls it away.
    run_seconds(2);
    press("Row_Player_2");
    EXPECT_LT(distance_To_Bed(), 0.5f);
}

TEST_F(HudTest, AMonstersPortraitCountsItsDeaths) {
    constexpr auto kGoblin = Type_Player::Goblin_Melee_Normal_Boss;
    // Both monsters are due at 3000, so none comes by itself; the goblin is sent by hand below.
    start_night({.monsters = {{kGoblin, 3000}, {Type_Player::Boss_Dracula, 3000}}});
    go_to_bed();
    start_clock();
    Base_Boss& goblin = send_monster(kGoblin);
    run_seconds(0.5f);
    goblin.Boss_Died(true);
    run_seconds(0.5f);
    // The count reads those left out of those there were: the dead goblin leaves 0 of 1, while the
    // other kind, not yet come, still has 1 of 1.
    EXPECT_TRUE(sees("Row_Goblin_Melee_Normal_Boss/\"0/1\""));
    EXPECT_TRUE(sees("Row_Goblin_Melee_Normal_Boss/Died"));
    EXPECT_TRUE(sees("Row_Boss_Dracula/\"1/1\""));
}

TEST_F(HudTest, AlertsStackToFiveLeaveAndLetTapsThrough) {
    start_night();
    go_to_bed();
    // The flying gift takes taps; it is sent away for its wait.
    Gift_In_Game_Controller::Instance->Start_CD_Time();
    // One more than the stack holds. The sixth is dropped and does not wait for a free place, as
    // the look for its text shows.
    for (int level = 1; level <= 6; ++level) UI_Alert::Show_Alerts_Vampire_Level_Up("Wolf", level);
    UI_Alert_Boss::Instance->Play_Alert(Type_Alert_Boss::Monster_Spawn);
    UI_Alert_InGame::Instance->Play_Anim_Max_Level();
    run_seconds(1);
    EXPECT_EQ(Find_Targets("\"Wolf * *\"").size(), 5u);
    EXPECT_FALSE(sees("\"Wolf * 6\""));
    // Probes the middle of the screen from bottom to top, 66 points in all; a hit would mean that
    // an alert swallows the taps meant for the room below it.
    for (float y = -600; y <= 700; y += 20) EXPECT_FALSE(Canvas::hit_test({0, y})) << y;

    run_seconds(7);
    EXPECT_FALSE(is_showing("Item_Alert_UI"));
    // The children are counted because the alerts have to be removed from the panel, not merely
    // hidden in it.
    EXPECT_EQ(UI_Alert::Instance->object().child_count(), 2);
}

// A banner goes whole, plate and all, a second after its fade starts; one that comes during that second goes with it.
TEST_F(HudTest, ABannerEndsWholeAndOneThatComesWhileItFadesEndsWithIt) {
    start_night();
    const auto banner_Shows = [] { return is_showing("Banner") || is_showing("BG_Warning"); };
    UI_Alert_Boss::Instance->Play_Alert(Type_Alert_Boss::Monster_Crazy);
    // This banner is still whole at 4.5 s and gone by 6.1 s, together with its red glow.
    run_seconds(4.5f);
    EXPECT_TRUE(sees("UI_Alert_Boss/Banner/Layout_Content/Txt_Alert"));
    run_seconds(1.6f);
    EXPECT_FALSE(banner_Shows());

    UI_Alert_Boss::Instance->Play_Alert(Type_Alert_Boss::Monster_Spawn);
    // By now the spawn banner is fading. The one played next is seen at once, but goes within the
    // second, though by itself it would last more than 4.5 s.
    run_seconds(10.5f);
    UI_Alert_Boss::Instance->Play_Alert(Type_Alert_Boss::Monster_Crazy);
    EXPECT_TRUE(banner_Shows());
    run_seconds(1);
    EXPECT_FALSE(banner_Shows());
}

TEST_F(HudTest, ADoorIsMendedTwiceAtARisingPriceAndThenFalls) {
    start_night();
    go_to_bed();
    // Brings the purse to exactly 14, whatever it held. The first repair costs 5 and leaves 9,
    // which is too little for the second, so the price has risen.
    DataSaved::Increase_Coin(14 - DataSaved::Get_Sum_Coin(), true);

    break_door();
    EXPECT_TRUE(is_frozen());
    EXPECT_FALSE(Find_Tap_Point("Btn_Pause"));
    press("Btn_Fix_By_Gem");
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 9);
    EXPECT_FALSE(is_frozen());

    break_door();
    press("Btn_Fix_By_Gem");
    run_seconds(0.5f);
    EXPECT_TRUE(sees("\"Not enough*\""));
    EXPECT_TRUE(is_frozen());
    // After the refusal the offer stays open and the night frozen, so the video can still pay for
    // this repair. The purse keeps its 9.
    press("Btn_Fix_By_Ads");
    ASSERT_TRUE(run_until([] { return !is_showing("UI_Fix_Door_Now"); }, 10));
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 9);
    EXPECT_EQ(DataSaved::Get_Count_Using_Fix_Door_Now(), 2);

    run_seconds(1);
    // Both repairs are used up, so no offer comes: the door falls at once, and the button of the
    // repair skill goes with it.
    break_door();
    EXPECT_FALSE(is_showing("UI_Fix_Door_Now"));
    EXPECT_FALSE(human_room().Get_Door_Of_Room());
    EXPECT_FALSE(is_showing("Btn_Skill_1"));
}

TEST_F(HudTest, SkippingTheRepairVideoLetsTheDoorFall) {
    start_night();
    go_to_bed();
    break_door();
    press("Btn_Fix_By_Ads");
    // Leaving the video early gives up the repair: the night goes on and the room is without a
    // door.
    skip_video();
    EXPECT_FALSE(is_frozen());
    EXPECT_FALSE(human_room().Get_Door_Of_Room());
}

TEST_F(HudTest, TheDeviceChoiceStaysFrozenThroughASkippedVideoAndBothPicks) {
    // Saved before the night starts, because the choice of devices comes up at its opening.
    DataSaved::Set_Unlock_Skill_Tree_Gem_Player(Type_Skill_Tree_Gem::Skill_4_Get_2_Random_Turret, true);
    start_night();
    go_to_bed();
    // Notes the kind of device on the card now and returns a check for later, since the card may
    // no longer be there once it has been picked.
    const auto owns_Offer = [](std::string_view button) {
        const auto card = Find_Targets(button).at(0)->get_above<Item_Select_Turret>();
        return [kind = card->Get_Offer().m_Type_Turret] { return human().Check_Has_Turret(kind); };
    };

    run_seconds(0.6f);
    const auto owns_Paid = owns_Offer("Btn_Video");
    press("Btn_Video");
    skip_video();
    // A skipped video gives nothing but costs nothing either: the choice stays open, and the same
    // button can be pressed again.
    EXPECT_TRUE(is_frozen());
    EXPECT_FALSE(owns_Paid());
    press("Btn_Video");
    EXPECT_TRUE(run_until(owns_Paid, 10));

    run_seconds(1.2f);
    // The paid device alone does not end the choice. The clock stays stopped until the free one is
    // taken as well.
    EXPECT_TRUE(is_frozen());
    const auto owns_Free = owns_Offer("Btn_Free");
    press("Btn_Free");
    run_seconds(1);
    EXPECT_TRUE(owns_Free());
    EXPECT_FALSE(is_frozen());
    EXPECT_FALSE(is_showing("UI_Select_Turret"));
}

TEST_F(HudTest, TheDeviceChoicesTitleLeavesTheCountDownInView) {
    DataSaved::Set_Unlock_Skill_Tree_Gem_Player(Type_Skill_Tree_Gem::Skill_4_Get_2_Random_Turret, true);
    start_night();
    go_to_bed();
    run_seconds(0.6f);
    EXPECT_TRUE(apart("UI_Select_Turret/Title", "UI_Notice_Count_Down_Start_Game"));
}

TEST_F(HudTest, TheBoosterOfferLeavesTheNextWaveButtonInView) {
    // With none in stock, the button opens the offer to buy one instead of using it.
    DataSaved::Set_Sum_Item_Support(Type_Item_Support::Meteorite, 0);
    // Two waves, so that there is a next one to call early and its button comes up.
    start_night(
        {.mode = Type_Mode_Gameplay::Challenge,
         .seconds = 5,
         .monsters = {{Type_Player::Goblin_Melee_Normal_Boss, 30}, {Type_Player::Goblin_Melee_Normal_Boss, 60}}});
    go_to_bed();
    start_clock();
    ASSERT_TRUE(run_until([] { return is_showing("Btn_Next_Wave"); }, 10));
    press("Btn_Meteorite");
    run_seconds(0.5f);
    // The close button is checked by itself, as it need not lie within the panel's own rectangle.
    for (const char* part : {"UI_Buy_Item_Support/Panel", "UI_Buy_Item_Support/Btn_Close"}) {
        EXPECT_TRUE(apart(part, "Btn_Next_Wave"));
    }
}

TEST_F(HudTest, EachLessonLeavesOnlyItsOwnButtonWithinReach) {
    start_night({.tutorials = true});
    Room_Controller& room = go_to_bed();
    hud().Show_Tut_Fix_Door();
    run_seconds(0.5f);
    // Pause stands for the rest of the display, which the lesson covers.
    EXPECT_FALSE(Find_Tap_Point("Btn_Pause"));
    press("Btn_Skill_1");
    EXPECT_TRUE(DataSaved::Get_Is_Complete_Tut_Fix_Door());

    start_clock();
    send_monster(Type_Player::Boss_Dracula);
    // The second lesson needs a night under way: the clock runs, a monster is sent, and its attack
    // on the room has begun before the wait for the lesson starts.
    ASSERT_TRUE(run_until([&] { return room.Get_Count_Boss_Attacking() > 0; }));
    ASSERT_TRUE(run_until([] { return is_showing("Layout_Tut_Use_Item"); }, 120));
    run_seconds(0.5f);
    EXPECT_TRUE(is_frozen());
    EXPECT_FALSE(Find_Tap_Point("Btn_Pause"));
    // The hand is tapped, as a player would do who follows it; this ends the lesson, sets the
    // clock going and saves that the lesson is done.
    press("Layout_Tut_Use_Item/Hand");
    EXPECT_FALSE(is_frozen());
    EXPECT_TRUE(DataSaved::Get_Complete_Tut_Use_Item());
}

// A lesson that names another button than the one that it lifts sends the player looking for it.
TEST_F(HudTest, EachLessonNamesTheButtonThatItLifts) {
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        DataSaved::Set_Current_Language(language);
        start_in_bed({.tutorials = true});
        const Object& canvas = Canvas_In_Game::Instance->object();
        // Reads from the canvas of the night just loaded. A new night is started for each
        // language, so the reference must not be kept for the next pass.
        const auto words_of = [&canvas](std::string_view holder, std::string_view text) {
            return canvas.find(holder)->find(text)->get<Label>()->text();
        };
        const Model_Name& shield = content().boosters.Get_Data_Item_Support(Type_Item_Support::Door_Protect).m_Name;
        // Each lesson is paired with the name its button goes by in the current language: the
        // caption on the skill button itself, and the booster's name from the content.
        const std::pair<std::string_view, std::string> lessons[]{
            {"Layout_Tut_Fix_Door", words_of("Btn_Skill_1", "Caption")},
            {"Layout_Tut_Use_Item", My_Utils::Get_Content_By_Language(shield)},
        };
        for (const auto& [lesson, button] : lessons) {
            EXPECT_THAT(words_of(lesson, "Advice"), testing::HasSubstr(button)) << lesson;
        }
    }
}

TEST_F(HudTest, AVietnameseStoryNightIsToldListsItsMissionsAndCanBeLeft) {
    DataSaved::Set_Current_Language("Vietnamese");
    // With no computer player to hold back, only the dialogue itself knows to give the joystick back.
    open_night({.mode = Type_Mode_Gameplay::Story_Level, .level = 0});
    ASSERT_TRUE(run_until([] { return sees("\"Nhấn Để Tiếp Tục\""); }));
    // Stories are numbered from 1 and levels from 0, so level 0 tells story 1.
    EXPECT_EQ(Find_Targets("Txt_Chat").at(0)->get<Label>()->text(),
              content().story_Dialogue.Get_Data_Story(1).storyVN[0]);
    EXPECT_FALSE(Find_Tap_Point("Btn_Pause"));
    while (is_frozen() && !HasFatalFailure()) press("Btn_Continue");
    EXPECT_TRUE(is_showing("Joystick"));

    go_to_bed();
    // Completes one of the missions, so the list must show one as done, while the rewards of all
    // three stay listed.
    Database::instance->Select_Mission_Complete(0, 2, false);
    press("Btn_Story_Mission");
    run_seconds(0.5f);
    EXPECT_EQ(Find_Targets("\"Hoàn thành\"").size(), 1u);
    EXPECT_EQ(Find_Targets("Rewards/\"155\"").size(), 3u);
    press("Btn_Close");

    press("Btn_Pause");
    press("Btn_Home");
    EXPECT_TRUE(run_until([] { return app().scenes().current_name() == "Home"; }, 20));
    // The pause had stopped the clock, and leaving for home has to start it again.
    EXPECT_FALSE(is_frozen());
}

// On the monster side there is nobody to steer: the told story leaves the camera free to pan, and shows no joystick.
TEST_F(HudTest, OnTheMonstersSideTheStoryLeavesTheCameraFree) {
    open_night({.mode = Type_Mode_Gameplay::Story_Level, .level = 0, .side = Type_Mode_Play::Boss, .players = 2});
    ASSERT_TRUE(run_until([] { return sees("\"Tap To Continue\""); }));
    while (is_frozen() && !HasFatalFailure()) press("Btn_Continue");
    run_seconds(1);
    // The dialogue gives back what this side steers with, the panning camera, and not the joystick
    // that it returns to a player in a room hunt.
    EXPECT_TRUE(Canvas_In_Game::Instance->m_Camera_Movement->enabled());
    EXPECT_FALSE(is_showing("Joystick"));
}

TEST_F(HudTest, TheFirstStoryLevelHoldsItsLastLineForTheEndOfTheCountDown) {
    open_night({.mode = Type_Mode_Gameplay::Story_Level, .level = 0});
    while (is_frozen() && !HasFatalFailure()) press("Btn_Continue");
    // Tapping through the opening closes the dialogue without its last line and lets the
    // count-down begin.
    EXPECT_FALSE(is_showing("UI_Story_Dialoge_In_Game"));
    EXPECT_TRUE(is_showing("UI_Notice_Count_Down_Start_Game"));

    // When the count ends, the dialogue takes its place, stops the clock again and shows the line
    // that was held back; one tap then closes it and the night goes on.
    ASSERT_TRUE(run_until([] { return is_showing("UI_Story_Dialoge_In_Game"); }, 40));
    EXPECT_FALSE(is_showing("UI_Notice_Count_Down_Start_Game"));
    EXPECT_TRUE(is_frozen());
    ASSERT_TRUE(run_until([] { return sees("\"Tap To Continue\""); }, 5));
    EXPECT_EQ(Find_Targets("Txt_Chat").at(0)->get<Label>()->text(),
              content().story_Dialogue.Get_Data_Story(1).storyEN.back());
    press("Btn_Continue");
    EXPECT_FALSE(is_showing("UI_Story_Dialoge_In_Game"));
    EXPECT_FALSE(is_frozen());
}

TEST_F(HudTest, ACountDownEndsOnceAndShowsItsSecondsOnlyWithAnAction) {
    start_night();
    UI_Notice_Count_Down_Start_Game& count_Down =
        *Find_Targets("UI_Notice_Count_Down_Start_Game").at(0)->get<UI_Notice_Count_Down_Start_Game>();
    for (const bool has_Action : {true, false}) {
        SCOPED_TRACE(has_Action);
        int ends = 0;
        // The night starts while the last second is still on the screen.
        const Action end = [&ends] {
            EXPECT_TRUE(is_showing("UI_Notice_Count_Down_Start_Game"));
            ++ends;
        };
        // Without an action the count still runs and closes by itself, but shows no seconds and
        // has nothing to call.
        count_Down.Open_UI(2, has_Action ? end : Action());
        // A little over one of the two seconds, so the number on the screen is 1.
        run_seconds(1.1f);
        EXPECT_TRUE(is_showing("UI_Notice_Count_Down_Start_Game"));
        EXPECT_EQ(sees("UI_Notice_Count_Down_Start_Game/\"1\""), has_Action);
        run_seconds(3);
        EXPECT_EQ(ends, has_Action ? 1 : 0);
        EXPECT_FALSE(is_showing("UI_Notice_Count_Down_Start_Game"));
    }
}

TEST_F(HudTest, OnTheLastStoryLevelAKillMovesTheDialogueOn) {
    start_night({.mode = Type_Mode_Gameplay::Story_Level, .level = 9, .monsters = {{Type_Player::Boss_Dracula, 3000}}});
    go_to_bed();
    start_clock();
    // The scheduled monster is due at 3000 and stays away, so this goblin's death is the one kill
    // that can open the dialogue.
    Base_Boss& first = send_monster(Type_Player::Goblin_Melee_Normal_Boss);
    run_seconds(0.5f);
    EXPECT_FALSE(is_showing("UI_Story_Dialoge_In_Game"));
    first.Boss_Died(true);
    run_frames(3);
    EXPECT_TRUE(is_showing("UI_Story_Dialoge_In_Game"));
}

// Each death moves the tale on, also one while a line is open and one while the last line is open.
TEST_F(HudTest, OnTheNinthStoryLevelEveryDeathMovesTheDialogueOn) {
    start_night({.mode = Type_Mode_Gameplay::Story_Level, .level = 8, .monsters = {{Type_Player::Boss_Dracula, 3000}}});
    go_to_bed();
    start_clock();
    std::vector<Ref<Base_Boss>> monsters;
    // Five monsters, one for each death in the steps below; at() would throw if the steps asked
    // for more.
    for (int sent = 0; sent < 5; ++sent) monsters.push_back(send_monster(Type_Player::Goblin_Melee_Normal_Boss));
    run_seconds(0.5f);
    const std::vector<std::string>& lines = content().story_Dialogue.Get_Data_Story(9).storyEN;
    ASSERT_EQ(lines.size(), 6u);
    UI_Story_Dialoge_In_Game& dialogue = *Canvas_In_Game::Instance->Get_UI_Story_Dialogue_In_Game();
    // Gives the open line, or a fixed word when the panel is hidden, so that both cases compare as
    // text.
    const auto shown = [&] {
        return dialogue.object().active() ? dialogue.object().find("Txt_Chat")->get<Label>()->text()
                                          : std::string("closed");
    };

    const struct {
        int deaths, taps;
        std::string_view after;
    } steps[]{
        {1, 0, lines[0]}, {1, 0, lines[1]},  // over the first, before it was read
        {0, 2, "closed"},                    // the fourth line waits for a death
        {1, 2, "closed"},                    // and so does the last
        {1, 0, lines[5]}, {1, 0, "closed"},  // with no line left
    };
    std::size_t dead = 0;
    for (const auto& step : steps) {
        for (int death = 0; death < step.deaths; ++death, run_frames(1)) monsters.at(dead++)->Boss_Died(true);
        // Calls the button's handler directly, one frame apart, so that each step has its exact
        // number of taps.
        for (int tap = 0; tap < step.taps; ++tap, run_frames(1)) dialogue.ButtonContinueClick();
        EXPECT_EQ(shown(), step.after) << dead << " dead";
    }
    EXPECT_FALSE(is_frozen());
}

// The repair offer sets its video cover as it opens: the refresh runs on the game time that the offer has stopped.
TEST_F(HudTest, TheRepairOffersVideoCoverIsSetAsItOpens) {
    start_night();
    go_to_bed();
    // Set before the door breaks, because the cover is decided at the moment the offer opens.
    app().state<Settings>().online = false;
    break_door();
    EXPECT_TRUE(sees("Btn_Fix_By_Ads/No_Ads"));
    // A covered button still takes the tap, and answers with a notice instead of a video.
    press("Btn_Fix_By_Ads");
    run_seconds(0.5f);
    EXPECT_TRUE(sees("\"No internet connection!\""));

    app().state<Settings>().online = true;
    // These 2 s pass for the screen but not for the stopped game time. The cover therefore stays
    // although a connection is back, while the notice, which has left, does not depend on that
    // time.
    run_seconds(2);
    EXPECT_TRUE(is_frozen());
    EXPECT_TRUE(sees("Btn_Fix_By_Ads/No_Ads"));
    EXPECT_FALSE(sees("UI_Notice_No_Internet"));
}

}  // namespace
