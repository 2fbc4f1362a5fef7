/*
 * Rasterizes textured quads on the processor. draw() splits each quad into two triangles along the
 * diagonal from its first to its third corner; draw_triangle() tests pixel centres against three
 * edge functions in whole numbers, and uses the same values to interpolate colour and texture
 * coordinates. The sampled texel times the tint is then blended into the target. Coverage is exact
 * integer work, while colours are floats.
 */
#include "engine/graphics/software_device.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Red, green, blue and alpha from 0 to 255, worked on all at once.
using Channels = float __attribute__((vector_size(4 * sizeof(float))));

Channels unpack(Rgba color) {
    return Channels{1.0f * color.r, 1.0f * color.g, 1.0f * color.b, 1.0f * color.a};
}
Channels mix(Channels from, Channels to, float t) {
    return from + (to - from) * t;
}

class SoftwareTexture final : public Texture {
public:
    // The base class is initialised first, so it reads the size before the bitmap is moved from.
    explicit SoftwareTexture(Bitmap bitmap) : Texture(bitmap.width, bitmap.height), bitmap_(std::move(bitmap)) {}

    // Rows are copied without clipping, so the patch has to lie wholly inside the texture.
    void write(int x, int y, const Bitmap& patch) override {
        for (int row = 0; row < patch.height; ++row)
            std::copy_n(&patch.at(0, row), patch.width, &bitmap_.at(x, y + row));
    }

    Channels sample(Vec2 uv) const {
        // Texel centres lie at halves, hence the shift: on a texture 4 wide, u = 0.5 gives 1.5, an
        // even mix of texels 1 and 2. Clamping repeats the border texels beyond the edge.
        const float x = std::clamp(uv.x * width() - 0.5f, 0.0f, width() - 1.0f);
        const float y = std::clamp(uv.y * height() - 0.5f, 0.0f, height() - 1.0f);
        const int left = static_cast<int>(x);
        const int top = static_cast<int>(y);
        const int right = std::min(left + 1, width() - 1);
        const auto row = [&](int index) {
            return mix(unpack(bitmap_.at(left, index)), unpack(bitmap_.at(right, index)), x - left);
        };
        return mix(row(top), row(std::min(top + 1, height() - 1)), y - top);
    }

private:
    Bitmap bitmap_;
};

/// Corners snap to a fine grid of whole numbers, so that two triangles agree exactly on the edge that they share.
constexpr int kSubpixels = 256;

struct GridPoint {
    explicit GridPoint(Vec2 pixels) : x(std::llround(pixels.x * kSubpixels)), y(std::llround(pixels.y * kSubpixels)) {}

    std::int64_t x, y;
};

/// Twice the signed area of a triangle.
std::int64_t area(GridPoint a, GridPoint b, GridPoint c) {
    // Positive when a, b and c run clockwise as seen with y down: (0,0), (1,0), (0,1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// An edge of a triangle, as a function of the pixel that is positive on the inner side.
struct Edge {
    // The value at the centre of pixel (0, 0) is worked out once. It is linear in the position, so
    // a step of one pixel, 256 grid units, adds a constant.
    Edge(GridPoint from, GridPoint to)
        : at_origin(area(from, to, GridPoint({0.5f, 0.5f}))),
          per_column((from.y - to.y) * kSubpixels),
          per_row((to.x - from.x) * kSubpixels),
          least(per_column > 0 || (per_column == 0 && per_row > 0) ? 0 : 1) {}

    std::int64_t at(int x, int y) const { return at_origin + x * per_column + y * per_row; }

    std::int64_t at_origin, per_column, per_row;
    // The neighbouring triangle walks the shared edge the other way, which turns the signs of both
    // steps. So one of the two has 0 here and takes a centre where the value is exactly 0, and the
    // other has 1 and leaves it. Otherwise such pixels would be blended twice or left as gaps.
    std::int64_t least;  ///< A pixel centre right on a shared edge belongs to one of the two triangles only.
};

void blend_into(Rgba& pixel, Channels source, Blend blend) {
    const float alpha = source[3] / 255;
    if (alpha <= 0) return;
    const Channels result =
        blend == Blend::Additive ? unpack(pixel) + source * alpha : mix(unpack(pixel), source, alpha);
    // Adding a half rounds to nearest. The limit matters for additive blending, whose sum can pass
    // 255 and would not fit in a byte.
    const auto byte = [&](int channel) { return static_cast<std::uint8_t>(std::min(result[channel] + 0.5f, 255.0f)); };
    pixel = {byte(0), byte(1), byte(2), 255};
}

void draw_triangle(Bitmap& target, const SoftwareTexture& texture, Blend blend, Vertex a, Vertex b, Vertex c) {
    const std::int64_t whole = area(GridPoint(a.position), GridPoint(b.position), GridPoint(c.position));
    // A quad that repeats its last corner ends up here with its second triangle. Leaving also
    // avoids the division by zero below.
    if (whole == 0) return;
    // Swapping whole vertices makes the winding positive, as the edges need, and takes colour and
    // texture coordinates along. `whole` keeps its old sign, hence the std::abs below.
    if (whole < 0) std::swap(b, c);

    const Edge facing_a(GridPoint(b.position), GridPoint(c.position));
    const Edge facing_b(GridPoint(c.position), GridPoint(a.position));
    const Edge facing_c(GridPoint(a.position), GridPoint(b.position));
    const float share = 1.0f / static_cast<float>(std::abs(whole));
    const Channels tints[] = {unpack(a.color) / 255, unpack(b.color) / 255, unpack(c.color) / 255};

    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
    const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y});
    const int last_x = std::min(static_cast<int>(right), target.width - 1);
    const int last_y = std::min(static_cast<int>(bottom), target.height - 1);
    // The bounding box is cut to the target, so no pixel outside the bitmap is touched.
    for (int y = std::max(static_cast<int>(top), 0); y <= last_y; ++y) {
        for (int x = std::max(static_cast<int>(left), 0); x <= last_x; ++x) {
            const std::int64_t near_b = facing_b.at(x, y);
            const std::int64_t near_c = facing_c.at(x, y);
            if (facing_a.at(x, y) < facing_a.least || near_b < facing_b.least || near_c < facing_c.least) continue;

            // The value of the edge facing b, over the whole area, is b's weight: 0 on that edge
            // and 1 at b itself. The three weights add up to 1, so a's is implied in the sums
            // below.
            const float to_b = static_cast<float>(near_b) * share;
            const float to_c = static_cast<float>(near_c) * share;
            const Vec2 uv = a.uv + (b.uv - a.uv) * to_b + (c.uv - a.uv) * to_c;
            const Channels tint = tints[0] + (tints[1] - tints[0]) * to_b + (tints[2] - tints[0]) * to_c;
            blend_into(target.at(x, y), texture.sample(uv) * tint, blend);
        }
    }
}

}  // namespace

std::unique_ptr<Texture> SoftwareDevice::create_texture(Bitmap bitmap) {
    return std::make_unique<SoftwareTexture>(std::move(bitmap));
}

void SoftwareDevice::clear(Rgba color) {
    std::ranges::fill(target_.pixels, color);
}

void SoftwareDevice::draw(const Texture& texture, Blend blend, std::span<const Quad> quads) {
    // The cast is unchecked: the texture must come from create_texture() of a software device.
    const auto& source = static_cast<const SoftwareTexture&>(texture);
    for (const Quad& quad : quads) {
        const auto& [a, b, c, d] = quad.corners;
        draw_triangle(target_, source, blend, a, b, c);
        draw_triangle(target_, source, blend, a, c, d);
    }
}

}  // namespace engine
