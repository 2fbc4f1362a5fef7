#include <gmock/gmock.h>

#include "foundation/data/content_problems.h"
#include "match/map/check_maps.h"
#include "match/map/map_layout.h"
#include "support/game_test.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr std::string_view kTwoRooms = R"(theme forest
#######################
#...#..............H..#
#.B.D..S..............#
#..1#..P..............#
#####.......#.......H.#
    #.......###########
    ###D#####
    #..T#
    #...#
    #####
)";

class MapTest : public FoundationTest {
protected:
    static std::vector<std::string> problems_of(std::string_view text) {
        Content_Problems problems;
        const Map_Layout map = Read_Map_Layout("test", text, problems);
        if (problems.all.empty()) Check_Map(map, problems);
        return describe(problems);
    }

    static std::vector<std::string> describe(const Content_Problems& problems) {
        std::vector<std::string> lines;
        for (const Content_Problem& problem : problems.all) lines.push_back(problem.Describe());
        return lines;
    }
};

TEST_F(MapTest, RoomsAndTheirPointsFollowFromTheGrid) {
    Content_Problems problems;
    const Map_Layout map = Read_Map_Layout("test", kTwoRooms, problems);
    ASSERT_THAT(problems_of(kTwoRooms), IsEmpty());
    ASSERT_EQ(map.rooms.size(), 2);
    EXPECT_EQ(map.theme, Type_Map_Mode::Spooky_Forest);
    EXPECT_EQ(map.start_Points.front(), Vec2(7, 6));

    const Room_Layout& west = map.rooms[0];
    EXPECT_EQ(west.door.position, Vec2(4, 7));
    EXPECT_EQ(west.door.facing, Type_Direction::Right);
    EXPECT_EQ(std::ranges::count(west.list_Prefap_Holder, Type_Tile::Ground, &Prefap_Holder::type_Tile), 7);
    EXPECT_EQ(west.turret_Locations.front(), Vec2(3, 7));
    EXPECT_EQ(west.golem_Patrol.size(), 2);
    EXPECT_FALSE(map.Is_Walkable({3, 6})) << "the prop";

    EXPECT_EQ(map.rooms[1].name, "Room_4");
    EXPECT_EQ(map.rooms[1].door.facing, Type_Direction::Top);
}

TEST_F(MapTest, EachMistakeIsNamedWithItsPlace) {
    const struct {
        std::string_view from, to, complaint;
    } mistakes[] = {
        {"theme forest", "theme moon", "line 1: must be \"theme\""},
        {"D..S", "D.?S", "line 4, column 7: '?'"},
        {"#.B.D", "#BB.D", "line 4, column 3: a room has one bed"},
        {"#.B.D", "#.B.#", "this one has 0"},
        {"#.B.D", "#...D", "line 4, column 5: a door leads"},
        {"#.B.D", "#.B2D", "clear floor in front and behind"},
        {"#.B.D", "#B..D", "within 2 columns of its door"},
        {"#.B.D..", "#.B.D.1", "more clear corridor"},
        {"#...#..............H..#", "#...#...H.............#", "out of the turrets' reach"},
        {"#######################\n", " H\n#######################\n", "a healing point cannot be reached"},
        {"..H..#", ".....#", "two healing points"},
    };
    for (const auto& [from, to, complaint] : mistakes) {
        std::string text(kTwoRooms);
        text.replace(text.find(from), from.size(), to);
        EXPECT_THAT(problems_of(text), Contains(HasSubstr(complaint))) << text;
    }
}

}  // namespace
