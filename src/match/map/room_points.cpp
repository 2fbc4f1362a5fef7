#include "match/map/room_points.h"

#include "foundation/my_extensions.h"
#include "match/room/room_controller.h"

namespace {

constexpr float kHalfFightingGap = 0.65f;
constexpr int kMostRangedPoints = 3;
constexpr float kBestShootingDistance = 3, kShootingLeeway = 1;
constexpr float kGapBetweenShooters = 2;

engine::Rect Bounds_Of(const std::vector<Cell>& cells) {
    engine::Rect centres{cells.front(), cells.front()};
    for (const Cell& cell : cells) centres = {glm::min(centres.min, Vec2(cell)), glm::max(centres.max, Vec2(cell))};
    return {centres.min - 0.5f, centres.max + 0.5f};
}

// The third of the empty tiles that is nearest the door.
std::vector<Vec2> Turret_Locations(const Room_Layout& room) {
    std::vector<Vec2> tiles;
    for (const Prefap_Holder& placement : room.list_Prefap_Holder) {
        if (placement.type_Tile == Type_Tile::Ground) tiles.push_back(placement.position);
    }
    std::ranges::stable_sort(tiles, {}, [&](Vec2 tile) { return engine::distance_squared(tile, room.door.position); });
    tiles.resize(std::min<std::size_t>((tiles.size() + 2) / 3, Room_Controller::kMostTurretSlots));
    return tiles;
}

bool Is_Clear(const Map_Layout& map, Cell low, Cell high) {
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (map.At({x, y}) != Map_Layout::Terrain::Room || !map.Is_Walkable({x, y})) return false;
        }
    }
    return true;
}

std::vector<Vec2> Largest_Clear_Rectangle(const Map_Layout& map, const Room_Layout& room) {
    std::vector<Vec2> corners;
    int largest = 0;
    for (const Cell& low : room.floor) {
        for (const Cell& high : room.floor) {
            const Cell size = high - low + 1;
            if (size.x < 1 || size.x * size.y <= largest || !Is_Clear(map, low, high)) continue;
            largest = size.x * size.y;
            corners = {low, high};
        }
    }
    return corners;
}

bool Is_In_Sight(const Map_Layout& map, Vec2 from, Vec2 to) {
    constexpr int kSamples = 16;
    for (int i = 0; i <= kSamples; ++i) {
        if (!map.Is_Corridor(MyExtensions::To_Vector2Int(glm::mix(from, to, static_cast<float>(i) / kSamples))))
            return false;
    }
    return true;
}

// Corridor tiles about three away with a clear shot at the doorstep, spread apart.
std::vector<Vec2> Ranged_Points(const Map_Layout& map, const Door_Spot& door) {
    const Vec2 doorstep = door.position + MyExtensions::Get_Step(door.facing);
    const auto error = [&](Vec2 point) {
        return std::abs(glm::distance(point, door.position) - kBestShootingDistance);
    };
    std::vector<Vec2> candidates;
    for (const Cell& cell : map.All_Cells()) {
        if (error(cell) <= kShootingLeeway && map.Is_Walkable(cell) && Is_In_Sight(map, cell, doorstep))
            candidates.emplace_back(cell);
    }
    std::ranges::stable_sort(candidates, {}, error);

    std::vector<Vec2> points;
    for (const Vec2& candidate : candidates) {
        const bool is_Apart = std::ranges::all_of(
            points, [&](Vec2 point) { return glm::distance(point, candidate) >= kGapBetweenShooters; });
        if (is_Apart && points.size() < kMostRangedPoints) points.push_back(candidate);
    }
    return points;
}

// Figures face left or right, so the two always stand side by side, the golem with its back to a door in a side wall.
void Place_Fighters(Room_Layout& room) {
    const Vec2 out = MyExtensions::Get_Step(room.door.facing);
    const Vec2 golem_To_Boss = Vec2{out.x != 0 ? out.x : 1, 0} * kHalfFightingGap;
    // Below a door they stand farther off, or their heads would hide it.
    const float distance = out.x != 0 ? 1 + kHalfFightingGap : out.y > 0 ? 1.5f : 2;
    const Vec2 middle = room.door.position + out * distance;
    room.golem_Fighting = middle - golem_To_Boss;
    room.boss_Fighting = middle + golem_To_Boss;
}

}  // namespace

void Derive_Room_Points(const Map_Layout& map, Room_Layout& room) {
    room.bounds = Bounds_Of(room.floor);
    room.turret_Locations = Turret_Locations(room);
    room.golem_Patrol = Largest_Clear_Rectangle(map, room);
    room.ranged_Points = Ranged_Points(map, room.door);
    Place_Fighters(room);
    for (const Cell& cell : room.floor) {
        if (const Cell above = cell + Cell{0, 1}; map.Is_Wall(above)) room.wall_Faces.push_back(above);
    }
}
