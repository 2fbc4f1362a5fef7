// A map as the match needs it, worked out from a designer's text grid (see docs/maps.md). Columns run right from x = 0
// and rows run up from y = 0.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "match/map/prefap_holder.h"
#include "match/map/tile_kinds.h"
#include "match/room/door_spot.h"

struct Content_Problems;

// The byte-order mark that some editors put before UTF-8 text, which the reader passes over.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Beyond these a map is refused before anything is worked out from it. Each gives the largest map we ship room to grow
// about four times over.
struct Map_Bounds {
    static constexpr int kMostColumns = 128, kMostRows = 128;  // characters to a line, and lines below the theme's
    static constexpr int kMostRooms = 40, kMostProps = 120;
    static constexpr int kMostStartPoints = 32, kMostHealingPoints = 16;
    // Where the floor turns round a wall or a prop. Each is a corner of an outline that the navigation mesh cuts its
    // polygons from, in a time that grows far faster than the outline's corners.
    static constexpr int kMostCorners = 800;
    // The longest text within the bounds: a UTF-8 mark, and lines ended by "\r\n". A file is never read beyond it.
    // Every line is bounded, so the first byte past it always lies in or after a line that goes beyond the bounds,
    // and a file cut there is refused at that line.
    static constexpr std::size_t kLongestText = kUtf8Mark.size() + (kMostRows + 1) * (kMostColumns + 2);
};

struct Room_Layout {
    std::string name;
    Type_Map_Mode theme{};
    std::vector<Cell> floor;  // all of it, under the bed and props too
    engine::Rect bounds;
    Vec2 bed;
    Door_Spot door;
    std::vector<Prefap_Holder> list_Prefap_Holder;  // its bed, its door and its empty tiles

    std::vector<Vec2> turret_Locations;  // nearest the door first
    std::vector<Vec2> golem_Patrol;      // opposite corners of a clear rectangle
    Vec2 golem_Fighting, boss_Fighting;
    std::vector<Vec2> ranged_Points;
    std::vector<Cell> wall_Faces;  // the walls whose face looks into the room
};

struct Map_Layout {
    enum class Terrain : char { Outside, Wall, Doorway, Room, Corridor, Carpet };

    // Outside, beyond the edges.
    Terrain At(Cell cell) const { return Contains(cell) ? terrain[Index_Of(cell)] : Terrain::Outside; }
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y; }
    int Index_Of(Cell cell) const { return cell.y * size.x + cell.x; }
    bool Is_Wall(Cell cell) const { return At(cell) == Terrain::Wall; }
    bool Is_Corridor(Cell cell) const { return At(cell) == Terrain::Corridor || At(cell) == Terrain::Carpet; }
    bool Is_Floor(Cell cell) const { return At(cell) != Terrain::Outside && !Is_Wall(cell); }
    bool Is_Walkable(Cell cell) const { return Is_Floor(cell) && !is_Prop[Index_Of(cell)]; }
    // In reading order: from the top left.
    std::vector<Cell> All_Cells() const;
    engine::WalkGrid Walk_Grid() const;
    // The middle of the start points.
    Vec2 Lobby() const;
    // Calls `corner` at each place where the floor turns round a wall or a prop, from the top left, until it returns
    // false; a place is a tile's lower left corner. Four tiles meet at a corner of the floor when one or three of them
    // can be walked on, or two across from each other.
    void For_Each_Floor_Corner(const std::function<bool(Cell)>& corner) const;
    // Where a place is in the file: "line 3, column 12".
    std::string Describe(Vec2 place) const;

    std::string name;
    std::string file;  // as problems name it: "maps/attic.txt"
    Type_Map_Mode theme{};
    Cell size;
    std::vector<Terrain> terrain;
    std::vector<Cell> props;
    std::vector<bool> is_Prop;                      // by Index_Of
    std::vector<Prefap_Holder> list_Prefap_Holder;  // walls, decorations and healing points
    std::vector<Room_Layout> rooms;
    std::vector<Vec2> start_Points;
    std::vector<Vec2> healing_Points;
    bool has_Tutorial_Room = false;
};

// What cannot be made sense of is added to `problems`, by line and column, and left out of the map. A map beyond its
// bounds is left empty.
Map_Layout Read_Map_Layout(const std::string& name, std::string_view text, Content_Problems& problems);
// The same, from a file that problems name as `file`; it is read no further than the bounds allow.
Map_Layout Read_Map_File(const std::filesystem::path& path, const std::string& name, std::string_view file,
                         Content_Problems& problems);
