#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <stdexcept>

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

void lay_floor(rcContext& context, const WalkGrid& grid, rcHeightfield& field) {
    const glm::ivec2 cells = grid.size() * kCellsPerTile;
    const Point low = to_point(Vec2(grid.first()) - 0.5f);
    Point high = to_point(Vec2(grid.first() + grid.size()) - 0.5f);
    high[1] = 1;
    require(rcCreateHeightfield(&context, field, cells.x, cells.y, low.data(), high.data(), kCellSize, kCellSize));
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            if (grid.open(grid.first() + glm::ivec2{x, y} / kCellsPerTile))
                rcAddSpan(&context, field, x, y, 0, 1, RC_WALKABLE_AREA, 0);
        }
    }
}

void build_polygons(const WalkGrid& grid, rcPolyMesh& polygons) {
    rcContext context(false);
    const auto field = own(rcAllocHeightfield(), rcFreeHeightField);
    lay_floor(context, grid, *field);

    const auto compact = own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    require(rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *field, *compact));
    require(rcErodeWalkableArea(&context, kClearanceCells, *compact));
    require(rcBuildRegionsMonotone(&context, *compact, 0, 0, 0));

    const auto contours = own(rcAllocContourSet(), rcFreeContourSet);
    require(rcBuildContours(&context, *compact, 0.8f, 0, *contours));
    require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons) && polygons.npolys > 0);
    std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);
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
    const auto polygons = own(rcAllocPolyMesh(), rcFreePolyMesh);
    build_polygons(grid, *polygons);

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.cs = params.ch = kCellSize;
    params.walkableClimb = 1;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    require(dtCreateNavMeshData(&params, &data, &size));
    require(dtStatusSucceed(detour_->mesh.init(data, size, DT_TILE_FREE_DATA)));
    require(dtStatusSucceed(detour_->query.init(&detour_->mesh, kMaxSearchNodes)));
}

NavMesh::~NavMesh() = default;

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
