/*
 * Tests map layouts against the rules of play and reports each broken one to the problem list with
 * its place, without stopping at the first. One part looks at a map alone: it bakes a navigation
 * mesh, then checks corridor points and rooms by reachability, distance and free space. The other
 * compares each level with its map, for enough rooms and start points. A map lacking the basic
 * points is reported and goes no further, because the later checks rely on them.
 */
#include "match/map/check_maps.h"

#include <fmt/format.h>

#include "foundation/data/content.h"
#include "match/match_content.h"

namespace {

constexpr int kFewestHealingPoints = 2;  // monsters never appear at the last
constexpr int kFewestSpareTiles = 2;     // beyond the turret slots: the tutorial's tower and cross
constexpr float kLongestWalk = 48;       // tiles; a computer player covers them in 20 seconds
// The camera settles on the bed, and the fight at the door must then be in view.
constexpr engine::Rect kDoorInView{{-2, -3}, {2, 2}};  // from the bed

// Takes the longest range over every turret at every level, so a healing point stays out of reach
// even after upgrades. With no turrets it is 0.
float Longest_Turret_Range() {
    float range = 0;
    for (const Data_Info_Turret& device : content().devices.m_All_Info_Turrets) {
        for (const Model_Skill& level : device.model_Skills) range = std::max(range, level.range);
    }
    return range;
}

// Keeps references to the map and the problem list, so both must outlive the checker. The map
// needs at least one start point, from which reachability is measured.
class Map_Checker {
public:
    Map_Checker(const Map_Layout& map, Content_Problems& problems)
        : m_Map(map), m_Mesh(map.Walk_Grid()), m_Problems(problems) {}

    void Check() {
        for (const Vec2& point : m_Map.start_Points) Check_Corridor_Point(point, "a start point");
        for (const Vec2& point : m_Map.healing_Points) Check_Corridor_Point(point, "a healing point");
        for (const Room_Layout& room : m_Map.rooms) Check_Room(room);
    }

private:
    void Check_Corridor_Point(Vec2 point, std::string_view what) {
        Require(m_Map.Is_Corridor(glm::round(point)), point, fmt::format("{} must lie in a corridor", what));
        Require(Reaches(point), point, fmt::format("{} cannot be reached", what));
    }

    void Check_Room(const Room_Layout& room) {
        Require(Reaches(room.bed), room.bed, "this bed cannot be reached");
        // Measured from every start point, so the farthest one decides.
        const auto is_Near = [&](Vec2 start) { return Walk_Length(start, room.bed) <= kLongestWalk; };
        Require(std::ranges::all_of(m_Map.start_Points, is_Near), room.bed,
                fmt::format("this bed is more than {} tiles' walk from a start point", kLongestWalk));

        const Vec2 to_Door = room.door.position - room.bed;
        // Clamping leaves the offset unchanged only if it lies within the rectangle. A bed at (5,
        // 5) with its door at (7, 8) gives (2, 3), which is clamped to (2, 2) and so reported.
        Require(glm::clamp(to_Door, kDoorInView.min, kDoorInView.max) == to_Door, room.bed,
                fmt::format("a bed must be within {} columns of its door, and at most {} rows below it or {} above",
                            kDoorInView.max.x, kDoorInView.max.y, -kDoorInView.min.y));

        const auto tiles = std::ranges::count(room.list_Prefap_Holder, Type_Tile::Ground, &Prefap_Holder::type_Tile);
        // Both counts are signed, so a room with more slots than ground tiles gives a negative
        // number and not a huge one.
        Require(tiles - std::ssize(room.turret_Locations) >= kFewestSpareTiles, room.bed,
                "this room needs at least three tiles to build on");

        const bool has_Space =
            Reaches(room.door.attack_Point) && Reaches(room.golem_Fighting) && Reaches(room.boss_Fighting);
        Require(has_Space, room.door.position, "monsters and golems need more clear corridor outside this door");
        const auto can_Shoot_From = [&](Vec2 point) { return Reaches(point); };
        // The test for an empty list is needed because all_of is true when there is nothing to
        // look at.
        Require(!room.ranged_Points.empty() && std::ranges::all_of(room.ranged_Points, can_Shoot_From),
                room.door.position, "ranged monsters have nowhere to shoot at this door from");

        const float range = Longest_Turret_Range();
        for (const Vec2& point : m_Map.healing_Points) {
            // A straight line, not a walk, and a tile at exactly the range already fails. A point
            // too near two rooms is reported for each.
            const bool is_Safe =
                std::ranges::all_of(room.floor, [&](Vec2 tile) { return glm::distance(tile, point) > range; });
            Require(is_Safe, point,
                    fmt::format("a healing point must be more than {} tiles from every room, out of the turrets' reach",
                                range));
        }
    }

    // One origin is enough, since the other start points are themselves checked against it.
    bool Reaches(Vec2 point) const { return m_Mesh.reaches(m_Map.start_Points.front(), point); }

    float Walk_Length(Vec2 from, Vec2 to) const {
        std::vector<Vec2> corners;
        m_Mesh.find_path(from, to, corners);
        float length = 0;
        // The exchange makes each corner the start of the next stretch: from (0, 0) by (3, 0) to
        // (3, 4) is 3 + 4 = 7. An empty list of corners gives 0, which passes the limit, so an
        // unreachable bed is left to the check by Reaches.
        for (const Vec2& corner : corners) length += glm::distance(std::exchange(from, corner), corner);
        return length;
    }

    void Require(bool holds, Vec2 place, std::string rule) {
        if (!holds) m_Problems.Add_Broken_Rule(m_Map.file, m_Map.Describe(place), std::move(rule));
    }

    const Map_Layout& m_Map;
    engine::NavMesh m_Mesh;
    Content_Problems& m_Problems;
};

void Check_Levels_Of(Type_Mode_Gameplay mode, Content_Problems& problems) {
    const std::vector<Data_Info_Level>& levels = content().Get_Levels(mode).m_All_Level;
    for (const Data_Info_Level& level : levels) {
        const Map_Layout& map = match_content().Get_Map(mode, level.m_Type_Map);
        const auto require = [&](bool holds, std::string_view need) {
            if (!holds)
                problems.Add_Broken_Rule(map.file, "",
                                         fmt::format("the level \"{}\" needs {}", level.m_Name_Level.name_EN, need));
        };
        const int players = level.Get_Count_Player();
        require(std::ssize(map.rooms) >= players, fmt::format("{} rooms", players));
        require(std::ssize(map.start_Points) >= players, fmt::format("{} start points", players));
        // Compares addresses to find the first level, so the loop must go by reference; a copy
        // would never match.
        if (mode == Type_Mode_Gameplay::Story && &level == &levels.front())
            require(map.has_Tutorial_Room, "a tutorial bed, T");
    }
}

}  // namespace

void Check_Map(const Map_Layout& map, Content_Problems& problems) {
    // Must come before the checker is made, which takes the first start point without looking.
    if (map.rooms.empty() || map.start_Points.empty() || map.healing_Points.size() < kFewestHealingPoints) {
        return problems.Add_Broken_Rule(map.file, "", "a map needs a room, a start point and two healing points");
    }
    Map_Checker(map, problems).Check();
}

void Check_Maps_Fit_Levels(Content_Problems& problems) {
    for (const auto& [mode, name] : kEnumMembers<Type_Mode_Gameplay>) Check_Levels_Of(mode, problems);
}

void Check_Maps(Content_Problems& problems) {
    // Goes through the layouts and not the levels, so a map that no level uses is checked too.
    for (const auto& [name, map] : match_content().m_All_Layouts) Check_Map(map, problems);
}
