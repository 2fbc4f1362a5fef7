// What the camera shows of the night: the player's own bed once lain in, and on the monsters' side where they come in.
#include "engine/graphics/camera.h"
#include "defences/bed/bed_controller.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "match/characters/character_controller.h"
#include "match/layers.h"
#include "monsters/all_point_restore_health.h"
#include "monsters/base_boss.h"
#include "monsters/boss_manager.h"
#include "support/match_test.h"

namespace {

constexpr Type_Player kGoblin = Type_Player::Goblin_Melee_Normal_Boss;

class CameraTest : public MatchTest {
protected:
    // A point of the screen over the map where there is neither a device nor a widget.
    static Vec2 Nothing_To_Tap() {
        for (float y = -800; y <= 800; y += 50) {
            for (float x = -500; x <= 500; x += 50) {
                const Vec2 world = engine::Camera::main()->screen_to_world({x, y});
                if (!engine::Canvas::hit_test({x, y}) && !engine::collider_at(world, Layer_Mask::kDevices))
                    return {x, y};
            }
        }
        throw std::runtime_error("every point is taken");
    }
};

// The glide from the running character ends exactly on the bed, in every room of a map whose beds stand in different
// places in their rooms.
TEST_F(CameraTest, LyingDownGlidesOntoTheBed) {
    for (std::size_t index = 0;; ++index) {
        start_night({.level = 2});
        std::vector<Ref<Room_Controller>> rooms;
        map().object().for_each<Room_Controller>([&](Room_Controller& room) { rooms.emplace_back(room); });
        if (index == rooms.size()) break;
        go_to_bed(rooms[index]);
        run_seconds(0.5f);
        EXPECT_EQ(engine::Camera::main()->position(), rooms[index]->Get_Position_Bed())
            << rooms[index]->object().name();
    }
}

// A device touched on the walk to bed is not kept for later: the first tap from bed, on nothing, opens nothing.
TEST_F(CameraTest, ADeviceTouchedOnTheWayIsNotOpenedByTheFirstTapFromBed) {
    start_night();
    const Ref<Character_Controller> human = game().Get_Curr_Character_Controller();
    ASSERT_TRUE(run_until([&] { return static_cast<bool>(human->Get_Target_Move()); }, 35));
    const Ref<Bed_Controller> bed = human->Get_Target_Move();
    tap_map(bed->position());
    ASSERT_TRUE(run_until([&] { return !human; }, 20));
    run_seconds(0.5f);
    ASSERT_EQ(human_room().m_Bed, bed);
    ASSERT_FALSE(is_showing("UI_Upgrade"));

    tap(Nothing_To_Tap());
    EXPECT_FALSE(is_showing("UI_Upgrade"));
    tap_map(bed->position());
    EXPECT_TRUE(is_showing("UI_Upgrade"));
}

TEST_F(CameraTest, RoomsAreDrawnTenTilesAcrossTheScreen) {
    start_night();
    const engine::Camera& camera = *engine::Camera::main();
    EXPECT_FLOAT_EQ(camera.view().size().x, 10.f);
    EXPECT_FLOAT_EQ(camera.world_to_screen({1, 0}).x - camera.world_to_screen({0, 0}).x, 108.f);
}

// With no bed of the player's own, the camera opens over a healing point, where monsters come in, and nothing but a
// drag moves it: not a bed, and not the monsters as they walk off.
TEST_F(CameraTest, OnTheMonstersSideTheCameraStaysWhereTheNightOpens) {
    start_night({.side = Type_Mode_Play::Boss, .players = 2, .monsters = {{kGoblin, 1}}});
    const Vec2 opening = engine::Camera::main()->position();
    EXPECT_EQ(map().object().get<All_Point_Restore_Health>()->Get_Nearest_Point_Health(opening), opening);
    start_clock();
    const Boss_Manager::Bosses& monsters = Boss_Manager::Instance->Get_All_Boss();
    ASSERT_TRUE(run_until([&] { return !monsters.empty(); }, 5));
    const Vec2 monster_From = monsters.front()->position();
    run_seconds(6);
    ASSERT_GT(glm::distance(monsters.front()->position(), monster_From), 2.f);
    EXPECT_EQ(engine::Camera::main()->position(), opening);

    engine::input().pointer_down({0, 0}, engine::PointerKind::Touch);
    run_frames(2);
    engine::input().pointer_move({100, 300});
    run_seconds(0.3f);
    engine::input().pointer_up({100, 300});
    run_frames(1);
    EXPECT_NE(engine::Camera::main()->position(), opening);
}

}  // namespace
