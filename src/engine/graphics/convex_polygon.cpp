/*
 * Cuts a textured quad to an axis-aligned box, one side at a time, and hands the result back as
 * quads. Each cut works on the corners left by the one before; once none are left, the later cuts
 * do nothing.
 */
#include "engine/graphics/convex_polygon.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Vertex between(const Vertex& a, const Vertex& b, float t) {
    const auto channel = [&](std::uint8_t Rgba::*member) {
        return static_cast<std::uint8_t>(a.color.*member + (b.color.*member - a.color.*member) * t + 0.5f);
    };
    return {a.position + (b.position - a.position) * t,
            {channel(&Rgba::r), channel(&Rgba::g), channel(&Rgba::b), channel(&Rgba::a)},
            a.uv + (b.uv - a.uv) * t};
}

}  // namespace

ConvexPolygon::ConvexPolygon(const Quad& quad) {
    std::ranges::copy(quad.corners, corners_.begin());
}

void ConvexPolygon::clip(const Rect& box) {
    keep_side(&Vec2::x, box.min.x, 1);
    keep_side(&Vec2::x, box.max.x, -1);
    keep_side(&Vec2::y, box.min.y, 1);
    keep_side(&Vec2::y, box.max.y, -1);
}

Quad ConvexPolygon::quad(int index) const {
    // Five corners make two quads: 0, 1, 2, 3 and then 0, 3, 4, 4, where the last corner repeats
    // to form a triangle.
    const int first = 1 + 2 * index;
    return {{corners_[0], corners_[first], corners_[first + 1], corners_[std::min(first + 2, count_ - 1)]}};
}

void ConvexPolygon::keep_side(float Vec2::*axis, float limit, float sign) {
    const auto before = corners_;
    const int count = std::exchange(count_, 0);
    for (int i = 0; i < count; ++i) {
        const Vertex& from = before[i];
        const Vertex& to = before[(i + 1) % count];
        const float from_depth = (from.position.*axis - limit) * sign;
        const float to_depth = (to.position.*axis - limit) * sign;
        if (from_depth >= 0) corners_[count_++] = from;
        // The test is strict, so a corner lying on the limit is kept once and not added again as a
        // crossing. Depths of 3 and -1 cross at 3 / 4 of the edge.
        if (from_depth * to_depth < 0) {
            corners_[count_] = between(from, to, from_depth / (from_depth - to_depth));
            // Set exactly, since interpolation can round to just beside the limit.
            corners_[count_++].position.*axis = limit;
        }
    }
}

}  // namespace engine
