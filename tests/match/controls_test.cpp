// What the player does from bed: looking around, tapping devices and firing boosters.
#include "defences/bed/bed_controller.h"
#include "defences/door/door_controller.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "match/camera/camera_movement.h"
#include "match/map/level_controller.h"
#include "screens/match/canvas_in_game.h"
#include "support/match_test.h"

namespace {

using enum Type_Item_Support;

class ControlsTest : public MatchTest {
protected:
    // The order matters: the night has to exist before the human can be put to bed, and the clock
    // is started last, so a test's own timings count from a running clock with the human already
    // lying down.
    void SetUp() override {
        MatchTest::SetUp();
        start_night();
        go_to_bed();
        start_clock();
    }

    // Presses at `from`, holds for `seconds` at `to` and lets go there. The two frames after the
    // press let it be seen before anything moves, and the move comes as one jump, so the held time
    // is what the view has to catch up in. When both points are equal no move is sent at all,
    // which makes it a still press rather than a drag of no length. The last frames let the
    // release take effect before a test looks.
    void press(Vec2 from, Vec2 to, float seconds, engine::PointerKind kind = engine::PointerKind::Touch) {
        engine::input().pointer_down(from, kind);
        run_frames(2);
        if (to != from) engine::input().pointer_move(to);
        run_seconds(seconds);
        engine::input().pointer_up(to);
        run_frames(4);
    }

    // The button's name is built from the enumerator's, so Stun is tapped as "Btn_Stun"; renaming
    // either one alone breaks the lookup.
    void tap_booster(Type_Item_Support booster) { tap("Btn_" + Enum_Name(booster)); }

    static bool is_on(Type_Item_Support booster) {
        // The booster's number is the index here, so the order must follow the enumerators. A
        // booster numbered beyond the five makes `at` throw instead of reading another booster's
        // state.
        constexpr std::array kChannels{&Data_Player::m_Live_Data_Item_Support_Door_Protect_Change,
                                       &Data_Player::m_Live_Data_Item_Support_Stun_Change,
                                       &Data_Player::m_Live_Data_Item_Support_Speed_X2_Change,
                                       &Data_Player::m_Live_Data_Item_Support_Meteorite_Change,
                                       &Data_Player::m_Live_Data_Item_Support_Money_X2_Change};
        return (human().*kChannels.at(To_Int(booster))).Value();
    }
};

TEST_F(ControlsTest, DraggingCarriesTheMapUnderTheFingerAsFarAsItsEdge) {
    // Remembers the spot of the map under the pointer, so that after the drag the same spot can be
    // looked for under the place where the finger ended.
    const Vec2 grabbed = Camera::main()->screen_to_world({0, 0});
    press({0, 0}, {200, 100}, 0.6f);
    EXPECT_LT(glm::distance(Camera::main()->screen_to_world({200, 100}), grabbed), 0.01f);
    EXPECT_FALSE(is_showing("UI_Upgrade"));

    // One drag moves the view by 600 each way at most, so a dozen of them push well against the
    // edge. Dragging up and to the right pulls the view down and to the left, hence the comparison
    // with a far negative point after clamping.
    for (int i = 0; i < 12; ++i) press({-300, -300}, {300, 300}, 0.4f);
    EXPECT_EQ(Camera::main()->position(), Camera_Movement::Instance->Clamp_Camera({-999, -999}));
}

// A window taller than the screens' shape shows more of the map above and below, and still nothing beyond its ground.
TEST_F(ControlsTest, InATallWindowTheViewStaysOnTheGroundAtEveryEdge) {
    engine::Canvas::fit_to({420, 1040});
    engine::Rect ground = map().object().find("Ground_Tile")->get<SpriteRenderer>()->world_bounds();
    ground = {ground.min - 1e-3f, ground.max + 1e-3f};  // what the view's sums round off
    // Each pass heads for one corner. The drag runs against the direction wanted: for {1, 1} it
    // goes from (300, 300) to (-300, -300), which pulls the map down-left and so moves the view
    // up-right.
    for (const Vec2& toward : {Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}}) {
        SCOPED_TRACE(testing::Message() << toward.x << ", " << toward.y);
        for (int i = 0; i < 12; ++i) press(toward * 300.f, -toward * 300.f, 0.4f);
        const engine::Rect view = Camera::main()->view();
        // Makes sure the window really shows more height than the camera's own size gives; without
        // that the check below would pass on an ordinary view.
        EXPECT_GT(view.size().y, 2 * Camera::main()->size());
        // Both rectangles are upright, so two opposite corners inside the ground put the whole
        // view inside it.
        EXPECT_TRUE(ground.contains(view.min) && ground.contains(view.max))
            << view.min.x << ", " << view.min.y << " to " << view.max.x << ", " << view.max.y;
    }
}

TEST_F(ControlsTest, ASlowClickOpensADeviceButALongTouchDoesNot) {
    const Vec2 bed = Camera::main()->world_to_screen(human_room().Get_Position_Bed());
    // Place and duration are the same in both presses; the pointer's kind alone decides the
    // outcome.
    press(bed, bed, 0.3f);
    EXPECT_FALSE(is_showing("UI_Upgrade"));
    press(bed, bed, 0.3f, engine::PointerKind::Mouse);
    EXPECT_TRUE(is_showing("UI_Upgrade"));
}

// The view's smoothing keeps the speed a drag left it, so the next press, held still, carries the view on a little.
TEST_F(ControlsTest, ADragsSwingCarriesIntoTheNextPress) {
    const engine::Rect ground = map().object().find("Ground_Tile")->get<SpriteRenderer>()->world_bounds();
    // Starting from the middle leaves room on both sides, so the edge clamp cannot cut the swing
    // short.
    Camera::main()->object().set_position(ground.center());
    engine::input().pointer_down({0, 0});
    run_frames(2);
    // Eight moves of 30, one a frame, end at 240, where the pointer is then released. Spreading
    // them over frames keeps the view in motion up to the release.
    for (int step = 1; step <= 8; ++step) {
        engine::input().pointer_move({30.f * static_cast<float>(step), 0});
        run_frames(1);
    }
    engine::input().pointer_up({240, 0});
    run_frames(2);
    const Vec2 let_Go = Camera::main()->position();

    engine::input().pointer_down({-200, -200});
    run_frames(3);
    // The drag to the right drove the view left, so the leftover speed shows as a falling x
    // although this press does not move.
    EXPECT_LT(Camera::main()->position().x, let_Go.x - 0.05f);
    engine::input().pointer_up({-200, -200});
    run_frames(2);
}

// Without the match camera nothing tells a tap from a drag: a release on a device opens it, however long the touch.
TEST_F(ControlsTest, WithoutTheMatchCameraAReleaseOnADeviceOpensIt) {
    Camera& match_Camera = *Camera::main();
    Object& stand_In = map().object().add_child("Plain_Camera");
    stand_In.add<Camera>().set_size(match_Camera.size());
    stand_In.set_position(match_Camera.position());
    match_Camera.object().destroy();
    run_frames(1);
    ASSERT_FALSE(Camera_Movement::Instance);

    const Vec2 bed = Camera::main()->world_to_screen(human_room().Get_Position_Bed());
    press(bed, bed, 0.3f);
    EXPECT_TRUE(is_showing("UI_Upgrade"));
}

TEST_F(ControlsTest, EachBoosterFiresOnlyWhenItIsUsefulAndOnceInItsTime) {
    for (const Type_Item_Support booster : kAllBoosters) DataSaved::Set_Sum_Item_Support(booster, 3);
    // Money_X2 is left out because it also starts with no monster about. The other four must
    // refuse the tap and keep their count of three.
    for (const Type_Item_Support booster : {Door_Protect, Stun, Speed_X2, Meteorite}) {
        tap_booster(booster);
        EXPECT_EQ(DataSaved::Get_Sum_Item_Support(booster), 3) << Enum_Name(booster);
    }

    build(Type_Turret::Turret);
    for (int i = 0; i < 12; ++i) human_room().m_Door->Upgrade_Item_Success();
    send_monster(Type_Player::Boss_Were_Wolf, 4);
    // Waits for both conditions at once, a monster attacking the room and a turret attacking,
    // before tapping anything.
    ASSERT_TRUE(run_until(
        [] { return human_room().Get_Total_Boss_Attack() > 0 && human_room().Check_Has_Turret_Is_Attacking(); }));
    float longest = 0;
    for (const Type_Item_Support booster : {Door_Protect, Speed_X2, Meteorite, Money_X2, Stun}) {
        tap_booster(booster);
        // The second tap falls while the booster runs and must cost nothing: the count goes from 3
        // to 2, not to 1.
        tap_booster(booster);
        EXPECT_TRUE(is_on(booster)) << Enum_Name(booster);
        EXPECT_EQ(DataSaved::Get_Sum_Item_Support(booster), 2);
        longest = std::max(longest, content().boosters.Get_Data_Item_Support(booster).m_CD);
    }
    // Counted from the last tap, the longest duration covers the boosters started earlier as well.
    run_seconds(longest);
    for (const Type_Item_Support booster : kAllBoosters) EXPECT_FALSE(is_on(booster)) << Enum_Name(booster);
}

// The buttons look again when the human's devices change or a second passes, and at no other notice.
TEST_F(ControlsTest, ABoosterButtonTurnsUsableOnTheNextSecond) {
    const auto is_greyed = [] {
        return Canvas_In_Game::Instance->object().find("Btn_Meteorite")->find("Bg_Not_Click")->active_self();
    };
    ASSERT_TRUE(is_greyed());
    human().Notify_Check_Can_Active_Meteorite(true);
    EXPECT_TRUE(is_greyed());
    // Slightly over a second, so that one whole-second check is sure to have passed.
    run_seconds(1.05f);
    EXPECT_FALSE(is_greyed());
}

TEST_F(ControlsTest, ARunningBoosterEndsWhenTheDoorsFallTakesItsButtonAway) {
    tap_booster(Money_X2);
    ASSERT_TRUE(is_on(Money_X2));
    human_room().m_Door->Public_Kill_Door_Succes();
    // No frame is run in between, so the booster has to end within the call that brings the door
    // down.
    EXPECT_FALSE(is_on(Money_X2));
}

TEST_F(ControlsTest, AnEmptyBoosterIsSoldForGems) {
    const int price = content().boosters.Get_Data_Item_Support(Stun).m_Price;
    DataSaved::Set_Sum_Item_Support(Stun, 0);
    // One short of the price, to test the boundary: the first purchase must fail, and a single
    // coin more must make it succeed with nothing left over.
    DataSaved::Set_Coin(price - 1, true);
    tap_booster(Stun);
    run_seconds(0.5f);
    tap("Btn_Buy_By_Gem");
    EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Stun), 0);

    DataSaved::Increase_Coin(1, true);
    // The button is tapped again without reopening the panel, so a refused purchase has to leave
    // it on screen.
    tap("Btn_Buy_By_Gem");
    EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Stun), 1);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 0);
    EXPECT_FALSE(is_showing("UI_Buy_Item_Support"));
}

}  // namespace
