// Points, colours, rectangles and 2D transforms. Angles are in degrees, counter-clockwise, with y up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

inline float length_squared(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
inline float distance_squared(Vec2 a, Vec2 b) {
    return length_squared(a - b);
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

/// Steps from `from` towards `to` by at most `max_step`, landing exactly on `to`.
inline Vec2 move_towards(Vec2 from, Vec2 to, float max_step) {
    const float gap = glm::distance(from, to);
    return gap <= max_step || gap == 0 ? to : from + (to - from) * (max_step / gap);
}

inline float angle_of(Vec2 v) {
    return std::atan2(v.y, v.x) / kRadiansPerDegree;
}
inline Vec2 direction_of(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// Truncates towards zero, saturating at the ends of the range; NaN gives 0.
constexpr int to_int(double value) {
    using Limits = std::numeric_limits<int>;
    return value != value ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

constexpr int saturating_add(int a, int b) {
    return to_int(static_cast<double>(a) + b);
}

/// Straight (not premultiplied) colour, each channel from 0 to 1. The default is opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        return {(hex >> 16 & 0xff) / 255.f, (hex >> 8 & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
    }
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min, max;

    static Rect around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    bool is_empty() const { return !(min.x < max.x && min.y < max.y); }
    bool operator==(const Rect&) const = default;
};

/// Empty when the two do not overlap.
inline Rect intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// A 2D transform, given by where it puts the two axes and the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin;

    /// Scales, then rotates, then moves.
    static Affine from(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : direction_of(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return vector(point) + origin; }
    Affine operator*(const Affine& inner) const { return {vector(inner.x), vector(inner.y), *this * inner.origin}; }

    /// The smallest axis-aligned rectangle around the transformed `rect`.
    Rect bounds(const Rect& rect) const {
        const Vec2 size = rect.size();
        return Rect::around(*this * rect.center(), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }

    /// How long the two axes become; never negative.
    Vec2 stretch() const { return {glm::length(x), glm::length(y)}; }

    float determinant() const { return x.x * y.y - x.y * y.x; }

    /// A transform that is squashed flat has no inverse; for it only the move is undone.
    Affine inverse() const {
        const float d = determinant();
        Affine result = d == 0 ? Affine{} : Affine{Vec2{y.y, -x.y} / d, Vec2{-y.x, x.x} / d, {}};
        result.origin = -result.vector(origin);
        return result;
    }
};

}  // namespace engine
