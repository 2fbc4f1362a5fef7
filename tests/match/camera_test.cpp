// What the camera shows of the night: the player's own room once in bed, and the monsters on their side.
#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/ui/input.h"
#include "match/camera/camera_movement.h"
#include "monsters/base_boss.h"
#include "monsters/boss_manager.h"
#include "support/match_test.h"

namespace {

constexpr Type_Player kGoblin = Type_Player::Goblin_Melee_Normal_Boss;

// How far the head-up display reaches into the canvas from its top and from its bottom, in canvas pixels.
constexpr float kHudAbove = 420;
constexpr float kHudBelow = 260;

bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.contains(inner.min) && outer.contains(inner.max);
}

// The walls stand a tile out from the floor.
engine::Rect Walls_Of(const Room_Controller& room) {
    return {room.Get_Bounds().min - 1.f, room.Get_Bounds().max + 1.f};
}

// The part of the map that a camera at `position` shows clear of the head-up display.
engine::Rect Clear_View_At(Vec2 position) {
    const engine::Camera& camera = *engine::Camera::main();
    const Vec2 offset = position - camera.position();
    return {camera.screen_to_world({-engine::kCanvasSize.x / 2, -engine::kCanvasSize.y / 2 + kHudBelow}) + offset,
            camera.screen_to_world({engine::kCanvasSize.x / 2, engine::kCanvasSize.y / 2 - kHudAbove}) + offset};
}

class CameraTest : public MatchTest {};

TEST_F(CameraTest, LyingDownShowsTheWholeRoomClearOfTheHud) {
    start_night({.level = 2});
    Ref<Room_Controller> cut;
    for (const Object* child : map().Get_Parent_Room()->children()) {
        const Ref<Room_Controller> room = child->get<Room_Controller>();
        if (!room) continue;
        const Vec2 framed = Camera_Movement::Instance->Frame_Room(*room, room->Get_Position_Bed());
        EXPECT_TRUE(Contains(Clear_View_At(framed), Walls_Of(*room))) << room->object().name();
        if (!Contains(Clear_View_At(room->Get_Position_Bed()), Walls_Of(*room))) cut = room;
    }
    ASSERT_TRUE(cut) << "every room of this map is seen whole from its bed";

    go_to_bed(cut);
    EXPECT_TRUE(Contains(Clear_View_At(engine::Camera::main()->position()), Walls_Of(*cut)));
    // The room is framed about the bed, not merely centred.
    EXPECT_LT(glm::distance(engine::Camera::main()->position(), cut->Get_Position_Bed()), 1.f);
}

TEST_F(CameraTest, RoomsAreDrawnTenTilesAcrossTheScreen) {
    start_night();
    const engine::Camera& camera = *engine::Camera::main();
    EXPECT_FLOAT_EQ(camera.view().size().x, 10.f);
    EXPECT_FLOAT_EQ(camera.world_to_screen({1, 0}).x - camera.world_to_screen({0, 0}).x, 108.f);
}

TEST_F(CameraTest, OnTheMonstersSideTheCameraWatchesAMonsterUntilItIsDragged) {
    start_night({.side = Type_Mode_Play::Boss, .players = 2, .monsters = {{kGoblin, 1}}});
    start_clock();
    const Boss_Manager::Bosses& monsters = Boss_Manager::Instance->Get_All_Boss();
    ASSERT_TRUE(run_until([&] { return !monsters.empty(); }, 5));
    const Ref<Base_Boss> monster = monsters.front();
    for (const float seconds : {2.f, 6.f}) {
        run_seconds(seconds);
        EXPECT_TRUE(engine::Camera::main()->view().contains(monster->position())) << "after " << seconds << " s";
    }

    engine::input().pointer_down({0, 0}, engine::PointerKind::Touch);
    run_frames(2);
    engine::input().pointer_move({100, 300});
    run_seconds(0.3f);
    engine::input().pointer_up({100, 300});
    run_frames(1);
    const Vec2 left_at = engine::Camera::main()->position();
    run_seconds(3);
    EXPECT_EQ(engine::Camera::main()->position(), left_at);
}

}  // namespace
