#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Which tiles can be walked on. A tile is one unit wide and centred on whole coordinates.
class WalkGrid {
public:
    /// Covers the tiles from `first` to `last`, both included; all start blocked.
    WalkGrid(glm::ivec2 first, glm::ivec2 last)
        : first_(first), size_(last - first + 1), open_(static_cast<std::size_t>(size_.x) * size_.y) {}

    glm::ivec2 first() const { return first_; }
    glm::ivec2 size() const { return size_; }
    bool open(glm::ivec2 tile) const { return open_.at(index_of(tile)); }
    void set_open(glm::ivec2 tile, bool open) { open_.at(index_of(tile)) = open; }

private:
    std::size_t index_of(glm::ivec2 tile) const { return (tile.y - first_.y) * size_.x + (tile.x - first_.x); }

    glm::ivec2 first_, size_;
    std::vector<bool> open_;
};

/// The walkable area of a grid, kept a quarter of a tile clear of everything blocked, and paths across it.
class NavMesh {
public:
    /// Bakes the mesh; throws when the grid has no walkable area.
    explicit NavMesh(const WalkGrid& grid);
    ~NavMesh();

    /// `point` itself when it is walkable, else the nearest place that is.
    Vec2 nearest(Vec2 point) const;

    /// Fills `corners` with the shortest way, without its start. It ends exactly on `to`, or as near as can be reached.
    void find_path(Vec2 from, Vec2 to, std::vector<Vec2>& corners) const;

    /// Whether a walk from `from` ends exactly on `to`.
    bool reaches(Vec2 from, Vec2 to) const;

    /// Where a short push from `from` towards `to` ends when it slides along walls instead of going round them.
    Vec2 slide(Vec2 from, Vec2 to) const;

    /// The most corners of one outline that the polygons were cut from. The bake's time grows far faster with it than
    /// with the size of the grid, and the grid is baked in pieces so that no outline is longer than a piece's allows.
    int longest_outline() const;

private:
    struct Detour;
    std::unique_ptr<Detour> detour_;
    int longest_outline_ = 0;
};

}  // namespace engine
