#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr int kCellsPerTile = 8;
constexpr float kCellSize = 1.f / kCellsPerTile;
constexpr int kClearanceCells = 2;
constexpr int kHeadroomCells = 3;  // the least that Recast accepts; the world is flat
constexpr int kMaxPathLength = 512;
constexpr int kMaxSearchNodes = 4096;
constexpr unsigned short kWalkableFlag = 1;

// Recast's ground plane is x and z.
using Point = std::array<float, 3>;
Point to_point(Vec2 v) {
    return {v.x, 0, v.y};
}
Vec2 to_vec2(const float* point) {
    return {point[0], point[2]};
}

template <class T>
std::unique_ptr<T, void (*)(T*)> own(T* allocated, void (*free)(T*)) {
    return {allocated, free};
}

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot bake the navigation mesh");
}

// The mesh is baked in square pieces. Recast's polygons are cut from each region's outline in a time that grows far
// faster than the outline's length, and a wall on the slant across a whole map would give one outline of hundreds of
// corners; within a piece an outline is never longer than the piece allows.
constexpr int kTilesPerPiece = 16;
constexpr int kCellsPerPiece = kTilesPerPiece * kCellsPerTile;
// What a piece sees beyond its edges, so that the floor there is eroded and cut as if the mesh were one.
constexpr int kBorderCells = kClearanceCells + 3;

// The cells of one piece and its border, with a span on each whose tile is open.
void lay_floor(rcContext& context, const WalkGrid& grid, glm::ivec2 piece, rcHeightfield& field) {
    const int side = kCellsPerPiece + 2 * kBorderCells;
    const glm::ivec2 first_cell = piece * kCellsPerPiece - kBorderCells;
    const Point low = to_point(Vec2(grid.first()) - 0.5f + Vec2(first_cell) * kCellSize);
    Point high = to_point(Vec2(grid.first()) - 0.5f + Vec2(first_cell + side) * kCellSize);
    high[1] = 1;
    require(rcCreateHeightfield(&context, field, side, side, low.data(), high.data(), kCellSize, kCellSize));
    const glm::ivec2 cells = grid.size() * kCellsPerTile;
    for (int y = std::max(0, -first_cell.y); y < side && first_cell.y + y < cells.y; ++y) {
        for (int x = std::max(0, -first_cell.x); x < side && first_cell.x + x < cells.x; ++x) {
            if (grid.open(grid.first() + (first_cell + glm::ivec2{x, y}) / kCellsPerTile))
                rcAddSpan(&context, field, x, y, 0, 1, RC_WALKABLE_AREA, 0);
        }
    }
}

// False when the piece has no walkable area. Raises `longest_outline` to the corners of the piece's longest one.
bool build_polygons(const WalkGrid& grid, glm::ivec2 piece, rcPolyMesh& polygons, int& longest_outline) {
    rcContext context(false);
    const auto field = own(rcAllocHeightfield(), rcFreeHeightField);
    lay_floor(context, grid, piece, *field);

    const auto compact = own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    require(rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *field, *compact));
    require(rcErodeWalkableArea(&context, kClearanceCells, *compact));
    require(rcBuildRegionsMonotone(&context, *compact, kBorderCells, 0, 0));

    const auto contours = own(rcAllocContourSet(), rcFreeContourSet);
    require(rcBuildContours(&context, *compact, 0.8f, 0, *contours));
    for (int i = 0; i < contours->nconts; ++i) longest_outline = std::max(longest_outline, contours->conts[i].nverts);
    if (contours->nconts == 0) return false;
    require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons));
    std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);
    return polygons.npolys > 0;
}

// The piece's polygons as Detour keeps them, which it frees.
std::pair<unsigned char*, int> piece_data(glm::ivec2 piece, const rcPolyMesh& polygons) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = piece.x;
    params.tileY = piece.y;
    params.cs = params.ch = kCellSize;
    params.walkableClimb = 1;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    require(dtCreateNavMeshData(&params, &data, &size));
    return {data, size};
}

}  // namespace

struct NavMesh::Detour {
    struct Place {
        dtPolyRef polygon = 0;
        Point point{};
    };

    Place locate(Vec2 wanted) const {
        Place place;
        for (float reach = 0.5f; !place.polygon && reach < 1e4f; reach *= 4) {
            const Point extents{reach, 1, reach};
            query.findNearestPoly(to_point(wanted).data(), extents.data(), &filter, &place.polygon, place.point.data());
        }
        if (!place.polygon) throw std::out_of_range("a point is nowhere near the navigation mesh");
        return place;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(const WalkGrid& grid) : detour_(std::make_unique<Detour>()) {
    const glm::ivec2 pieces = (grid.size() + kTilesPerPiece - 1) / kTilesPerPiece;
    dtNavMeshParams params{};
    rcVcopy(params.orig, to_point(Vec2(grid.first()) - 0.5f).data());
    params.tileWidth = params.tileHeight = kTilesPerPiece;
    params.maxTiles = pieces.x * pieces.y;
    params.maxPolys = 1 << (22 - static_cast<int>(dtIlog2(dtNextPow2(params.maxTiles))));
    require(dtStatusSucceed(detour_->mesh.init(&params)));

    bool is_walkable = false;
    for (int y = 0; y < pieces.y; ++y) {
        for (int x = 0; x < pieces.x; ++x) {
            const auto polygons = own(rcAllocPolyMesh(), rcFreePolyMesh);
            if (!build_polygons(grid, {x, y}, *polygons, longest_outline_)) continue;
            const auto [data, size] = piece_data({x, y}, *polygons);
            if (!dtStatusSucceed(detour_->mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(data);
                require(false);
            }
            is_walkable = true;
        }
    }
    require(is_walkable);
    require(dtStatusSucceed(detour_->query.init(&detour_->mesh, kMaxSearchNodes)));
}

NavMesh::~NavMesh() = default;

int NavMesh::longest_outline() const {
    return longest_outline_;
}

Vec2 NavMesh::nearest(Vec2 point) const {
    return to_vec2(detour_->locate(point).point.data());
}

void NavMesh::find_path(Vec2 from, Vec2 to, std::vector<Vec2>& corners) const {
    const Detour::Place start = detour_->locate(from);
    const Detour::Place goal = detour_->locate(to);

    std::array<dtPolyRef, kMaxPathLength> corridor;
    int corridor_length = 0;
    detour_->query.findPath(start.polygon, goal.polygon, start.point.data(), goal.point.data(), &detour_->filter,
                            corridor.data(), &corridor_length, kMaxPathLength);

    std::array<float, 3 * kMaxPathLength> points;
    int count = 0;
    detour_->query.findStraightPath(start.point.data(), goal.point.data(), corridor.data(), corridor_length,
                                    points.data(), nullptr, nullptr, &count, kMaxPathLength);
    corners.clear();
    // The start is kept only when it is also the end.
    for (int i = count > 1 ? 1 : 0; i < count; ++i) corners.push_back(to_vec2(&points[3 * i]));
}

bool NavMesh::reaches(Vec2 from, Vec2 to) const {
    std::vector<Vec2> corners;
    find_path(from, to, corners);
    return !corners.empty() && glm::distance(corners.back(), to) < 1e-3f;
}

Vec2 NavMesh::slide(Vec2 from, Vec2 to) const {
    const Detour::Place start = detour_->locate(from);
    Point end = start.point;
    std::array<dtPolyRef, 16> visited;
    int visited_count = 0;
    detour_->query.moveAlongSurface(start.polygon, start.point.data(), to_point(to).data(), &detour_->filter,
                                    end.data(), visited.data(), &visited_count, visited.size());
    return to_vec2(end.data());
}

}  // namespace engine
