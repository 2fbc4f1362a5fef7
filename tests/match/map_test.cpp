/*
 * Feeds map texts and files to the map reader and checks the rooms and points worked out from
 * them, or the complaints that refuse them. Complaints collect in a `Content_Problems` passed
 * along by reference, and the tests compare their described lines, which carry line and column
 * counted from one. The small two-room map serves as the good example, and broken variants are
 * made from it by replacing one snippet. Larger shapes come from shared helpers and probe the
 * bounds on size, reading and navigation outlines. The search for clear rectangles is compared
 * with a plain search over pairs of tiles.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "foundation/data/content_problems.h"
#include "foundation/my_extensions.h"
#include "match/map/check_maps.h"
#include "match/map/map_layout.h"
#include "match/map/room_points.h"
#include "support/bytes_read.h"
#include "support/game_test.h"
#include "support/map_shapes.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using namespace map_shapes;
using namespace std::string_view_literals;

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
    // Describes what is wrong with a map text, in two stages. The deeper check runs only on a text
    // that was read without complaint, so a mistake of reading hides mistakes that only
    // `Check_Map` would find.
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

    // The stream is a temporary and closes at the end of its statement, so the file is complete
    // before its path is handed out. Binary mode keeps line ends as given, which the exact byte
    // counts of the longest text depend on.
    std::filesystem::path written(std::string_view name, std::string_view text) const {
        std::ofstream(file(name), std::ios::binary) << text;
        return file(name);
    }
};

// Also after the byte-order mark that some editors put before UTF-8 text.
TEST_F(MapTest, RoomsAndTheirPointsFollowFromTheGrid) {
    Content_Problems problems;
    const Map_Layout map = Read_Map_Layout("test", std::string(kUtf8Mark) + std::string(kTwoRooms), problems);
    ASSERT_THAT(describe(problems), IsEmpty());
    // The second reading goes without the mark and also through `Check_Map`, which the first one
    // skips.
    ASSERT_THAT(problems_of(kTwoRooms), IsEmpty());
    ASSERT_EQ(map.rooms.size(), 2);
    EXPECT_EQ(map.theme, Type_Map_Mode::Spooky_Forest);
    // The `P` at (7, 6) comes first among the start points, although the `S` stands on an earlier
    // line.
    EXPECT_EQ(map.start_Points.front(), Vec2(7, 6));

    const Room_Layout& west = map.rooms[0];
    EXPECT_EQ(west.door.position, Vec2(4, 7));
    // A door faces out of its room: this room lies to the door's left, so it faces right. The
    // second room lies below its door, which faces top.
    EXPECT_EQ(west.door.facing, Type_Direction::Right);
    // The room measures three by three, so two of its nine tiles are not counted as ground.
    EXPECT_EQ(std::ranges::count(west.list_Prefap_Holder, Type_Tile::Ground, &Prefap_Holder::type_Tile), 7);
    EXPECT_EQ(west.turret_Locations.front(), Vec2(3, 7));
    ASSERT_EQ(west.golem_Patrol.size(), 2);
    // The patrol is two opposite corners in no promised order, so the smaller and larger
    // coordinates are sorted out before a rectangle is made of them.
    const engine::Rect patrol{glm::min(west.golem_Patrol[0], west.golem_Patrol[1]),
                              glm::max(west.golem_Patrol[0], west.golem_Patrol[1])};
    EXPECT_TRUE(patrol.contains(west.door.position - Vec2{1, 0})) << "it comes by the door";
    for (const Vec2& tile : {west.bed, west.bed - Vec2{0, 1}})
        EXPECT_FALSE(patrol.contains(tile)) << "a golem rests clear of " << tile.x << ", " << tile.y;
    EXPECT_FALSE(map.Is_Walkable({3, 6})) << "the prop";

    // The name does not follow from the position in the list: this is the second room, at index 1.
    // Its bed is marked `T` instead of `B`.
    EXPECT_EQ(map.rooms[1].name, "Room_4");
    EXPECT_EQ(map.rooms[1].door.facing, Type_Direction::Top);
}

TEST_F(MapTest, EachMistakeIsNamedWithItsPlace) {
    // Each row replaces the first occurrence of `from` and names a part of the complaint expected.
    // Columns count from one: in "#.B.D.?S" the question mark is the seventh character. Texts
    // holding a zero byte need the `sv` suffix, since a view made from a plain literal would end
    // at that byte.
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
        {"D..S", "D.\0S"sv, "line 4, column 7: '\\x00' is not a symbol of maps"},
        {"D..S", "D.\xEFS", "line 4, column 7: '\\xEF' is not a symbol of maps"},
        {"theme forest", "theme\0forest"sv, "line 1: must be \"theme\""},
        {"theme forest", "\xFF\xFEtheme forest", "line 1: starts with the byte-order mark of UTF-16"},
        {"theme forest", "\xFE\xFF\0t\0h\0e\0m\0e"sv, "line 1: starts with the byte-order mark of UTF-16"},
    };
    for (const auto& [from, to, complaint] : mistakes) {
        std::string text(kTwoRooms);
        // A `from` that is no longer in the map gives `npos`, and `replace` then throws, so a
        // stale row fails instead of testing the unbroken map.
        text.replace(text.find(from), from.size(), to);
        // One mistake can cause further complaints, so the expected one need only be among them.
        EXPECT_THAT(problems_of(text), Contains(HasSubstr(complaint))) << text;
    }
}

// Every pair of the room's tiles as corners, in the order of its floor: the first of the largest clear rectangles that
// hold `held`.
std::vector<Vec2> Exhaustive_Rectangle(const Map_Layout& map, const Room_Layout& room, std::span<const Cell> kept_Clear,
                                       std::optional<Cell> held) {
    // Says whether each tile between the corners, both included, is walkable room floor and
    // outside `kept_Clear`. The held tile must also lie within; with none given, that condition is
    // met.
    const auto is_Clear = [&](Cell low, Cell high) {
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                if (map.At({x, y}) != Map_Layout::Terrain::Room || !map.Is_Walkable({x, y})) return false;
                if (std::ranges::find(kept_Clear, Cell{x, y}) != kept_Clear.end()) return false;
            }
        }
        return !held || (held->x >= low.x && held->y >= low.y && held->x <= high.x && held->y <= high.y);
    };
    std::vector<Vec2> corners;
    int largest = 0;
    for (const Cell& low : room.floor) {
        for (const Cell& high : room.floor) {
            // Corners are inclusive, hence the one added: from (1, 1) to (3, 2) is 3 by 2. A pair
            // whose second corner lies left of or below the first gives a side under one and is
            // dropped.
            const Cell size = high - low + 1;
            // Equal areas are passed over too, which keeps the first of the largest. The cheap
            // comparisons come before the walk over the tiles. If no pair qualifies, the result
            // stays empty.
            if (size.x < 1 || size.y < 1 || size.x * size.y <= largest || !is_Clear(low, high)) continue;
            largest = size.x * size.y;
            corners = {low, high};
        }
    }
    return corners;
}

TEST_F(MapTest, TheClearRectangleSearchFindsTheFirstOfTheLargestAsTryingEveryPairDoes) {
    std::vector<Map_Layout> maps;
    Content_Problems problems;
    for (const auto& entry : std::filesystem::directory_iterator(asset_dir / "maps"))
        maps.push_back(Read_Map_File(entry.path(), entry.path().stem().string(), entry.path().string(), problems));
    // Small halls strewn with props, where rectangles as large as each other abound.
    unsigned seed = 7;
    for (int hall = 0; hall < 40; ++hall) {
        std::vector<std::string> lines = Hall(8, 6);
        // Halls take turns with none to five props drawn. Two draws may hit the same tile, so a
        // hall can end up with fewer.
        for (int prop = 0; prop < hall % 6; ++prop) {
            seed = seed * 1103515245 + 12345;
            // Division and remainder run from left to right, so the row falls within 4 to 8 and
            // the column within 1 to 8.
            lines[4 + seed / 7 % 5][1 + seed / 131 % 8] = '1';
        }
        maps.push_back(Read_Map_Layout("hall", Grid(lines), problems));
    }
    // Comes before the comparison because a map refused for its bounds has no rooms, and the loops
    // would pass over it without checking anything.
    ASSERT_THAT(describe(problems), IsEmpty());
    for (const Map_Layout& map : maps) {
        for (const Room_Layout& room : map.rooms) {
            // As a golem's patrol asks for it: the floor round the bed kept clear, and the tile inside the door held.
            std::vector<Cell> round_Bed;
            // The nine cells may include walls or lie outside the room. That does no harm, since
            // the list only rules cells out.
            for (int y = -1; y <= 1; ++y) {
                for (int x = -1; x <= 1; ++x) round_Bed.push_back(Cell(room.bed) + Cell{x, y});
            }
            // The door faces outwards, so a step back against its facing lands inside the room.
            const Cell inside_Door(room.door.position - MyExtensions::Get_Step(room.door.facing));
            EXPECT_EQ(Largest_Clear_Rectangle(map, room), Exhaustive_Rectangle(map, room, {}, {}))
                << map.name << ", " << room.name;
            EXPECT_EQ(Largest_Clear_Rectangle(map, room, round_Bed, inside_Door),
                      Exhaustive_Rectangle(map, room, round_Bed, inside_Door))
                << map.name << ", " << room.name << ", off the bed";
        }
    }
}

TEST_F(MapTest, AMapBeyondItsBoundsIsRefusedAtTheFirstLineThatGoesBeyond) {
    std::vector<std::string> dense_Props = Hall(60, 60);
    for (std::size_t y = 4; y < dense_Props.size() - 1; ++y) {
        for (std::size_t x = 2; x < 60; x += 2) dense_Props[y][x] = '1';
    }
    std::vector<std::string> pillars(100, std::string(100, '.'));
    for (std::size_t y = 0; y < pillars.size(); y += 2) {
        for (std::size_t x = 1; x < 100; x += 2) pillars[y][x] = '#';
    }
    std::vector<std::string> crowd = Rooms_In_Rows(1, 1, 40);
    // The last of the 33 stands at index 33, column 34, and is the first beyond the bound of 32.
    // The healing points below go one over their bound of 16 in the same way.
    crowd.back().replace(1, 33, std::string(33, 'S'));
    std::vector<std::string> sick_Bay = Rooms_In_Rows(1, 1, 40);
    sick_Bay.back().replace(1, 17, std::string(17, 'H'));
    const struct {
        std::string_view shape;
        std::string text, complaint;
    } shapes[] = {
        {"8,000 lines of 8,000 tiles", Grid(std::vector(8000, std::string(8000, '.'))),
         "maps/test.txt, line 2: a map is at most 128 tiles wide"},
        {"a corridor 2,000 tiles long", Grid({std::string(2000, '#'), "#S" + std::string(1997, '.') + "#"}),
         "maps/test.txt, line 2: a map is at most 128 tiles wide"},
        {"129 rows", Grid(std::vector(129, std::string("#.#"))), "maps/test.txt, line 130: a map is at most 128"},
        {"420 one-tile rooms", Grid(Rooms_In_Rows(60, 7, 128)),
         "maps/test.txt, line 3, column 82: a map has at most 40 rooms"},
        {"a 60 by 60 room with a prop in every other column", Grid(dense_Props),
         "maps/test.txt, line 10, column 11: a map has at most 120 props"},
        {"a field of pillars", Grid(pillars), "maps/test.txt, line 10, column 2: the floor of a map turns at most 800"},
        {"33 start points", Grid(crowd), "maps/test.txt, line 5, column 34: a map has at most 32 start points"},
        {"17 healing points", Grid(sick_Bay), "maps/test.txt, line 5, column 18: a map has at most 16 healing"},
        {"129 rows under a theme's line of 6,658 characters",
         Grid(std::vector(129, std::string("#.#")), "theme inn" + std::string(kThemePadding, ' ')),
         "maps/test.txt, line 1: the theme's line is at most 128 characters long"},
    };
    for (const auto& [shape, text, complaint] : shapes) {
        Content_Problems problems;
        const Map_Layout map = Read_Map_Layout("test", text, problems);
        // Exactly one complaint is allowed: the reading must stop at the first line beyond a bound
        // and not go on to report the rest.
        EXPECT_THAT(describe(problems), ElementsAre(HasSubstr(complaint))) << shape;
        EXPECT_THAT(map.rooms, IsEmpty()) << shape;
    }
}

// A file is read no further than the longest text within the bounds, and a file cut there is refused at the line that
// goes beyond them, never read as if it ended there.
TEST_F(MapTest, AFileIsReadOnlyAsFarAsTheBoundsAndACutOneIsRefused) {
    const std::vector<std::string> too_High(Map_Bounds::kMostRows + 1, std::string(Map_Bounds::kMostColumns, '#'));
    std::string longest(kUtf8Mark);
    // The nine characters of "theme inn" are padded to the full width. With the mark's 3 bytes and
    // 129 lines of 128 characters and two line-end bytes, the text comes to 3 + 129 * 130 = 16,773
    // bytes.
    longest += "theme inn" + std::string(Map_Bounds::kMostColumns - 9, ' ') + "\r\n";
    for (int row = 0; row < Map_Bounds::kMostRows; ++row)
        longest += std::string(Map_Bounds::kMostColumns, '#') + "\r\n";
    ASSERT_EQ(longest.size(), Map_Bounds::kLongestText);
    // The second text exceeds the bounds by a single character after the last line end. A reader
    // that stopped at the limit without noticing more would accept it as a full map.
    const struct {
        std::string_view shape;
        std::string text, complaint;
    } files[] = {
        {"a theme's line padded to push the rows past the end of the reading",
         Grid(too_High, "theme inn" + std::string(kThemePadding, ' ')),
         "map.txt, line 1: the theme's line is at most 128 characters long"},
        {"the longest text within the bounds and one more row", longest + "#",
         "map.txt, line 130: a map is at most 128 tiles high"},
    };
    for (const auto& [shape, text, complaint] : files) {
        Content_Problems problems;
        const Map_Layout map = Read_Map_File(written("map.txt", text), "map", "map.txt", problems);
        // Compares the whole complaint, not a part of it as the tests above do.
        EXPECT_THAT(describe(problems), ElementsAre(complaint)) << shape;
        EXPECT_EQ(map.size, Cell(0)) << shape;
    }

    Content_Problems problems;
    const Map_Layout map = Read_Map_File(written("longest.txt", longest), "longest", "longest.txt", problems);
    EXPECT_THAT(describe(problems), IsEmpty());
    EXPECT_EQ(map.size, Cell(Map_Bounds::kMostColumns, Map_Bounds::kMostRows));

    // Two gigabytes, most of it one line.
    const std::filesystem::path huge = written("huge.txt", "theme inn\n");
    std::filesystem::resize_file(huge, std::uintmax_t{2} << 30);
    Content_Problems of_Huge;
    const std::uint64_t before = Bytes_Read();
    Read_Map_File(huge, "huge", "huge.txt", of_Huge);
    // The counter is read before and after, so only the difference matters. One mebibyte leaves
    // room for buffering yet is a tiny part of the file.
    EXPECT_LE(Bytes_Read() - before, std::uint64_t{1} << 20);
    EXPECT_THAT(describe(of_Huge), ElementsAre("huge.txt, line 2: a map is at most 128 tiles wide"));
}

// The walls on the slant that once took seconds to bake, and the other shapes that bake slowest for their corners: each
// is within the bounds, and no outline that its navigation mesh is cut from is longer than one piece of the mesh
// allows.
TEST_F(MapTest, TheSlowestShapesWithinTheBoundsAreBakedInShortOutlines) {
    constexpr int kLongestOutline = 64;  // corners; a wall on the slant across a piece of 16 tiles gives 46
    for (const auto& [shape, lines] : Slowest_Shapes()) {
        Content_Problems problems;
        const Map_Layout map = Read_Map_Layout("test", Grid(lines), problems);
        // A refused map can come back with no size at all, and its outlines would pass the limit
        // below without proving anything.
        EXPECT_THAT(describe(problems), IsEmpty()) << shape;
        EXPECT_LE(engine::NavMesh(map.Walk_Grid()).longest_outline(), kLongestOutline) << shape;
    }
}

// Every bound reached at once, with one room as large as the rest of the map allows.
TEST_F(MapTest, TheFullestMapWithinTheBoundsIsWorkedOut) {
    const std::vector<std::string> lines = Fullest();
    ASSERT_EQ(lines.size(), 128);

    Content_Problems problems;
    const Map_Layout map = Read_Map_Layout("test", Grid(lines), problems);
    EXPECT_THAT(describe(problems), IsEmpty());
    EXPECT_EQ(map.rooms.size(), 40);
    EXPECT_EQ(map.props.size(), 120);
    // The map is 128 wide, so a patrol from x 1 to 126 takes the full width between the outer
    // walls. With y from 1 to 102 it is 126 by 102 tiles.
    EXPECT_EQ(map.rooms.back().golem_Patrol, (std::vector<Vec2>{{1, 1}, {126, 102}}));
}

}  // namespace
