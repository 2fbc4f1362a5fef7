/*
 * Groups quads by texture and blend while keeping what lies on top of what. begin() empties the
 * grid and the batch count, add() clips a quad and claims a batch for the grid cells that it
 * touches, and submit() draws the batches by index. Each cell holds the index of the last batch
 * that drew there, so a quad may go into that batch or a later one but not an earlier one. begin()
 * has to come first, as it sets the scale that turns pixels into cells.
 */
#include "engine/graphics/quad_batcher.h"

#include <algorithm>

#include "engine/graphics/convex_polygon.h"

namespace engine {
namespace {

Rect bounds_of(const Quad& quad) {
    const auto& [a, b, c, d] = quad.corners;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
    const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
    return {{left, top}, {right, bottom}};
}

}  // namespace

void QuadBatcher::begin(const Rect& viewport) {
    batch_count_ = 0;
    // A 0 stands for an untouched cell as well as for batch 0; in both cases the search may start
    // at the first batch.
    topmost_ = {};
    origin_ = viewport.min;
    cells_per_pixel_ = {kColumns / viewport.size().x, kRows / viewport.size().y};
}

void QuadBatcher::add(const Quad& quad, const Texture& texture, Blend blend, const Rect& clip) {
    const Rect bounds = bounds_of(quad);
    const Rect seen = intersection(bounds, clip);
    if (seen.is_empty()) return;

    std::vector<Quad>& quads = claim(cells_of(seen), texture, blend).quads;
    if (seen == bounds) {
        quads.push_back(quad);
        return;
    }
    // A cut quad can gain corners, so the polygon may come back as several quads, all for the same
    // batch.
    ConvexPolygon polygon(quad);
    polygon.clip(clip);
    for (int i = 0; i < polygon.quad_count(); ++i) quads.push_back(polygon.quad(i));
}

const Texture* QuadBatcher::joinable_texture(const Quad& quad) const {
    for (std::size_t i = topmost_batch(cells_of(bounds_of(quad))); i < batch_count_; ++i) {
        if (batches_[i].blend == Blend::Normal) return batches_[i].texture;
    }
    return nullptr;
}

void QuadBatcher::submit(RenderDevice& device) const {
    for (const Batch& batch : std::span(batches_).first(batch_count_)) {
        device.draw(*batch.texture, batch.blend, batch.quads);
    }
}

int QuadBatcher::quad_count() const {
    std::size_t count = 0;
    for (const Batch& batch : std::span(batches_).first(batch_count_)) count += batch.quads.size();
    return static_cast<int>(count);
}

QuadBatcher::Cells QuadBatcher::cells_of(const Rect& bounds) const {
    // In this order of arguments, a coordinate that is not a number ends up at 0.
    const auto cell = [](float position, float count) {
        // A viewport 1080 pixels wide from 0 has 72 / 1080 cells per pixel: x = 100 gives 6.67, so
        // column 6, and x = 1080 gives 72, held at column 71. Clamping before the cast keeps
        // infinite coordinates in range too.
        return static_cast<int>(std::max(0.0f, std::min(position, count - 1)));
    };
    const Vec2 first = (bounds.min - origin_) * cells_per_pixel_;
    const Vec2 last = (bounds.max - origin_) * cells_per_pixel_;
    return {cell(first.x, kColumns), cell(first.y, kRows), cell(last.x, kColumns), cell(last.y, kRows)};
}

std::size_t QuadBatcher::topmost_batch(const Cells& cells) const {
    std::uint16_t topmost = 0;
    for (int y = cells.top; y <= cells.bottom; ++y) {
        for (int x = cells.left; x <= cells.right; ++x) topmost = std::max(topmost, topmost_[y][x]);
    }
    return topmost;
}

QuadBatcher::Batch& QuadBatcher::claim(const Cells& cells, const Texture& texture, Blend blend) {
    // If batch 0 holds icons and batch 1 text, an icon over untouched cells joins batch 0, but one
    // over text starts at 1, finds no match and opens batch 2.
    std::size_t index = topmost_batch(cells);
    while (index < batch_count_ && (batches_[index].texture != &texture || batches_[index].blend != blend)) ++index;
    if (index == batch_count_) {
        if (++batch_count_ > batches_.size()) batches_.emplace_back();
        batches_[index].texture = &texture;
        batches_[index].blend = blend;
        batches_[index].quads.clear();
    }
    // The index is at least the highest one found in these cells, so a cell's value can only grow
    // within a frame.
    for (int y = cells.top; y <= cells.bottom; ++y) {
        for (int x = cells.left; x <= cells.right; ++x) topmost_[y][x] = static_cast<std::uint16_t>(index);
    }
    return batches_[index];
}

}  // namespace engine
