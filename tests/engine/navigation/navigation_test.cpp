/*
 * Bakes walkable grids into navigation meshes and checks where agents end up on them and which
 * tiles they can reach. The fixture holds one small map and one walker, moved by running engine
 * frames, while the last test asks a larger mesh directly. Tiles are centred on whole coordinates,
 * so the tile under an agent is its rounded position.
 */
#include "engine/engine_test.h"
#include "engine/navigation/nav_agent.h"

namespace engine {
namespace {

// Tile (0, 0) is the bottom left one. The cell at (7, 1) is walled in.
constexpr std::array<std::string_view, 7> kMap{
    "#########",  //
    "#.......#",  //
    "###.###.#",  //
    "#.....#.#",  //
    "#.#...###",  //
    "#.....#.#",  //
    "#########",
};

class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        for (int y = 0; y < 7; ++y) {
            // The first string is the top row, so y counts from the last one: y = 5 reads kMap[1].
            for (int x = 0; x < 9; ++x) grid.set_open({x, y}, kMap[6 - y][x] == '.');
        }
        create_object("map").add<NavSurface>().bake(grid);
        agent.object().set_position({1, 5});
    }

    // Both corners are inclusive, which gives 9 x 7 tiles. These members are ready before the
    // constructor's body fills and bakes the grid.
    WalkGrid grid{{0, 0}, {8, 6}};
    NavAgent& agent = create_object("walker").add<NavAgent>(3.f);
};

TEST_F(NavigationTest, AnAgentStopsExactlyOnEveryTileWithoutCrossingAWall) {
    for (int tile = 0; tile < 63; ++tile) {
        const glm::ivec2 goal{tile % 9, tile / 9};
        if (!grid.open(goal) || goal == glm::ivec2(7, 1)) continue;
        agent.set_destination(goal);
        // Each walk starts where the last one ended. The limit of 600 frames ends a walk that gets
        // stuck, and the exact comparison below then fails.
        for (int frame = 0; agent.has_path() && frame < 600; ++frame) {
            run_frames(1);
            ASSERT_TRUE(grid.open(glm::round(agent.position())));
        }
        EXPECT_EQ(agent.position(), Vec2(goal));
    }
}

TEST_F(NavigationTest, GoalsOutOfReachEndAtTheNearestPoint) {
    const NavMesh& mesh = app.state<Navigation>().mesh();
    EXPECT_TRUE(mesh.reaches({1, 5}, {1, 1}));
    EXPECT_FALSE(mesh.reaches({1, 5}, {7, 1}));
    agent.set_destination({4, 30});
    run_seconds(3);
    // Row 5 ends at y = 5.5, and the agent is expected a quarter of a tile short of that wall,
    // straight below the goal.
    EXPECT_NEAR(glm::distance(agent.position(), Vec2(4, 5.25f)), 0, 0.2f);
}

TEST_F(NavigationTest, ASteeredAgentSlidesAlongAWallAndASwitchedOffOneStops) {
    agent.object().set_position({4.5f, 5});
    for (int frame = 0; frame < 20; ++frame) {
        // The pull is mostly down into the wall below row 5, whose edge is at y = 4.5. Only the
        // small part along x can move the agent, so it has to be steered anew each frame from
        // where it is.
        agent.steer_towards(agent.position() + Vec2{0.3f, -1.8f});
        run_frames(1);
    }
    EXPECT_GT(agent.position().x, 5);
    EXPECT_GT(agent.position().y, 4.5f);

    const Vec2 stop = agent.position();
    // Switching off drops the steering, so the agent stays put once it is on again.
    agent.set_enabled(false);
    agent.set_enabled(true);
    run_frames(5);
    EXPECT_EQ(agent.position(), stop);
}

// A grid of several pieces of the bake, 16 tiles square, whose one-tile doorways and walls lie along their seams.
TEST(NavMeshPieces, EveryTileIsReachedExactlyAcrossTheSeamsAndStraightWaysStayStraight) {
    const glm::ivec2 first{-4, -2}, size{50, 21};
    WalkGrid grid(first, first + size - 1);
    // Takes tiles counted from the grid's corner, not world tiles. The slant runs from (2, 0) to
    // (13, 11), so the start at (1, 1) has to go round its upper end to get to the doorway at (16,
    // 15).
    const auto is_wall = [](glm::ivec2 tile) {
        const bool first_seam = tile.x == 16 && tile.y != 15;  // its doorway touches both seams of its piece's corner
        const bool second_seam = tile.x == 31 && tile.y != 0;
        const bool across = tile.y == 16 && tile.x > 31 && tile.x != 40;
        const bool slant = tile.x == tile.y + 2 && tile.x < 14;
        return first_seam || second_seam || across || slant;
    };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) grid.set_open(first + glm::ivec2{x, y}, !is_wall({x, y}));
    }
    const NavMesh mesh(grid);

    const Vec2 start = first + glm::ivec2{1, 1};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::ivec2 tile = first + glm::ivec2{x, y};
            EXPECT_TRUE(!grid.open(tile) || mesh.reaches(start, tile)) << x << ", " << y;
        }
    }
    std::vector<Vec2> corners;
    // The first way crosses the seam at x = 48, the second the doorway at (40, 16). A straight way
    // yields its goal alone, with no corner at the seam, and the second call must replace what the
    // first left in corners.
    for (const auto& [from, to] : {std::pair{glm::ivec2{33, 18}, glm::ivec2{49, 18}}, {{40, 12}, {40, 19}}}) {
        mesh.find_path(first + from, first + to, corners);
        EXPECT_THAT(corners, testing::ElementsAre(Vec2(first + to))) << to.x << ", " << to.y;
    }
}

}  // namespace
}  // namespace engine
