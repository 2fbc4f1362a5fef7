#include "match/map/room_points.h"

#include "foundation/my_extensions.h"
#include "match/room/room_controller.h"

namespace {

constexpr float kHalfFightingGap = 0.65f;
constexpr int kMostRangedPoints = 3;
constexpr float kBestShootingDistance = 3, kShootingLeeway = 1;
constexpr float kGapBetweenShooters = 2;
constexpr float kLeastPatrolTiles = 4;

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

// Columns are walked from each corner only as far as the floor stays clear.
class Clear_Rectangle_Search {
public:
    Clear_Rectangle_Search(const Map_Layout& map, const Room_Layout& room, std::span<const Cell> kept_Clear,
                           std::optional<Cell> held)
        : m_Room(room), m_Held(held) {
        m_Low = m_High = room.floor.front();
        for (const Cell& cell : room.floor) {
            m_Low = glm::min(m_Low, cell);
            m_High = glm::max(m_High, cell);
        }
        m_Size = m_High - m_Low + 1;
        m_Order.assign(static_cast<std::size_t>(m_Size.x) * m_Size.y, -1);
        for (std::size_t i = 0; i < room.floor.size(); ++i) m_Order[Index_Of(room.floor[i])] = static_cast<int>(i);
        Measure_Clear_Heights(map, kept_Clear);
    }

    std::vector<Vec2> Corners() const {
        // The first corner, in floor order, of the largest area.
        int largest = 0;
        Cell best{};
        for (const Cell& low : m_Room.floor) {
            if (const int area = Largest_From(low); area > largest) {
                largest = area;
                best = low;
            }
        }
        if (largest == 0) return {};
        return {best, First_High(best, largest)};
    }

private:
    // How many clear tiles stand in a column from each tile up.
    void Measure_Clear_Heights(const Map_Layout& map, std::span<const Cell> kept_Clear) {
        m_Clear_Height.assign(m_Order.size(), 0);
        for (int y = m_High.y; y >= m_Low.y; --y) {
            for (int x = m_Low.x; x <= m_High.x; ++x) {
                const Cell cell{x, y};
                if (map.At(cell) != Map_Layout::Terrain::Room || !map.Is_Walkable(cell)) continue;
                if (std::ranges::find(kept_Clear, cell) != kept_Clear.end()) continue;
                m_Clear_Height[Index_Of(cell)] = 1 + (y < m_High.y ? m_Clear_Height[Index_Of(cell + Cell{0, 1})] : 0);
            }
        }
    }

    // Calls `visit` with each width of clear floor to the right of `low`, and the height clear over all of it.
    template <class Visit>
    void Walk_From(Cell low, Visit&& visit) const {
        int height = m_Size.y;
        for (int width = 1; low.x + width - 1 <= m_High.x; ++width) {
            height = std::min(height, m_Clear_Height[Index_Of(low + Cell{width - 1, 0})]);
            if (height == 0) return;
            visit(width, height);
        }
    }

    int Largest_From(Cell low) const {
        int largest = 0;
        Walk_From(low, [&](int width, int height) {
            if (Holds(low, low + Cell{width, height} - 1)) largest = std::max(largest, width * height);
        });
        return largest;
    }

    bool Holds(Cell low, Cell high) const {
        return !m_Held ||
               (glm::all(glm::greaterThanEqual(*m_Held, low)) && glm::all(glm::lessThanEqual(*m_Held, high)));
    }

    // Of the clear rectangles of `area` tiles from `low`, the upper right corner that comes first in the room's floor.
    Cell First_High(Cell low, int area) const {
        Cell first{};
        int first_Order = -1;
        Walk_From(low, [&](int width, int height) {
            if (area % width != 0 || area / width > height) return;
            const Cell high = low + Cell{width, area / width} - 1;
            if (!Holds(low, high) || (first_Order >= 0 && m_Order[Index_Of(high)] > first_Order)) return;
            first = high;
            first_Order = m_Order[Index_Of(high)];
        });
        return first;
    }

    std::size_t Index_Of(Cell cell) const {
        return static_cast<std::size_t>(cell.y - m_Low.y) * m_Size.x + (cell.x - m_Low.x);
    }

    const Room_Layout& m_Room;
    std::optional<Cell> m_Held;
    Cell m_Low, m_High, m_Size;
    std::vector<int> m_Order;  // of each tile in the room's floor; -1 for the tiles of its box that are not in it
    std::vector<int> m_Clear_Height;
};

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
    // In reading order, from the tiles around the door that are near enough.
    constexpr int kReach = static_cast<int>(kBestShootingDistance + kShootingLeeway);
    const Cell door_Tile = MyExtensions::To_Vector2Int(door.position);
    std::vector<Vec2> candidates;
    for (int y = door_Tile.y + kReach; y >= door_Tile.y - kReach; --y) {
        for (int x = door_Tile.x - kReach; x <= door_Tile.x + kReach; ++x) {
            const Cell cell{x, y};
            if (map.Contains(cell) && error(cell) <= kShootingLeeway && map.Is_Walkable(cell) &&
                Is_In_Sight(map, cell, doorstep))
                candidates.emplace_back(cell);
        }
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

// A golem keeps off its bed and, as far as the room leaves it four tiles to walk, off the tiles round it, first of all
// the one below, where its head would hide the bed. It comes by the tile inside the door, from where it sees a monster
// that waits outside to fight it.
std::vector<Vec2> Golem_Patrol(const Map_Layout& map, const Room_Layout& room) {
    const Cell bed = MyExtensions::To_Vector2Int(room.bed);
    const Cell inside_Door = MyExtensions::To_Vector2Int(room.door.position - MyExtensions::Get_Step(room.door.facing));
    // The bed first, then the tile below it, then those beside it, then the rest round it.
    const Cell kRound[] = {{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    std::vector<Cell> kept_Clear;
    for (const Cell& step : kRound) kept_Clear.push_back(bed + step);
    for (const std::size_t kept : {kept_Clear.size(), std::size_t{4}, std::size_t{2}, std::size_t{1}}) {
        std::vector<Vec2> corners = Largest_Clear_Rectangle(map, room, std::span(kept_Clear).first(kept), inside_Door);
        const Vec2 size = corners.empty() ? Vec2{} : glm::abs(corners[1] - corners[0]) + 1.f;
        if (size.x * size.y >= kLeastPatrolTiles || (kept == 1 && !corners.empty())) return corners;
    }
    return Largest_Clear_Rectangle(map, room);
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

std::vector<Vec2> Largest_Clear_Rectangle(const Map_Layout& map, const Room_Layout& room,
                                          std::span<const Cell> kept_Clear, std::optional<Cell> held) {
    return Clear_Rectangle_Search(map, room, kept_Clear, held).Corners();
}

void Derive_Room_Points(const Map_Layout& map, Room_Layout& room) {
    room.bounds = Bounds_Of(room.floor);
    room.turret_Locations = Turret_Locations(room);
    room.golem_Patrol = Golem_Patrol(map, room);
    room.ranged_Points = Ranged_Points(map, room.door);
    Place_Fighters(room);
    for (const Cell& cell : room.floor) {
        if (const Cell above = cell + Cell{0, 1}; map.Is_Wall(above)) room.wall_Faces.push_back(above);
    }
}
