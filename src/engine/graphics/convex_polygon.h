#pragma once

#include <array>

#include "engine/graphics/render_device.h"

namespace engine {

/// A quad that can be cut to a rectangle, keeping its texture and colours in place.
class ConvexPolygon {
public:
    explicit ConvexPolygon(const Quad& quad);

    void clip(const Rect& box);

    int quad_count() const { return count_ < 3 ? 0 : (count_ - 1) / 2; }
    /// One of the quads that, fanning out from the first corner, make up the polygon.
    Quad quad(int index) const;

private:
    void keep_side(float Vec2::*axis, float limit, float sign);

    /// A cut adds one corner to a convex shape. The rest is for slivers that rounding has made slightly concave.
    std::array<Vertex, 20> corners_;
    int count_ = 4;
};

}  // namespace engine
