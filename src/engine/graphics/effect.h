#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/paint.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// A source of particles. Lengths are in art pixels with y up, angles in degrees anticlockwise, times in seconds.
struct Emitter {
    /// Each particle draws its own value from between the two.
    struct Range {
        float low = 0;
        float high = 0;
    };
    enum class Shape { Point, Circle, Ring, Box };

    std::vector<Sprite> sprites;
    float fps = 0;  ///< Above 0 the sprites are a flip-book; otherwise a particle picks one.
    Blend blend = Blend::Normal;

    int burst = 0;   ///< Born together, `delay` into each cycle.
    float rate = 0;  ///< Born each second, from `delay` to the end of the cycle.
    float delay = 0;
    Range life;
    bool is_lasting = false;  ///< The burst is born once, lives as long as the loop, and repeats its curves.

    Vec2 offset;
    Shape shape = Shape::Point;
    Vec2 extent;
    Range direction{0, 360};
    bool is_outward = false;
    Range speed, gravity, drag, orbit;
    bool leaves_trail = false;

    Range rotation, spin;
    bool is_aligned = false;
    Range size{1, 1};
    std::vector<Color> colors{Color{}};
    // Evenly spaced keys, which multiply.
    std::vector<float> size_over_life{1};
    std::vector<float> alpha_over_life{1};
    std::vector<Color> color_over_life{Color{}};
};

/// A particle effect as it is written in assets/effects/.
struct Effect {
    /// Throws an error that names the file and what is wrong with it.
    static Effect load(const std::filesystem::path& path);

    float duration = 1;
    bool loops = false;
    bool is_real_time = false;
    int sorting_order = 50;
    std::vector<Emitter> emitters;

    float longest_life = 0;
    float reach = 0;  ///< No particle is seen further than this from the origin.
};

/// The effect in assets/effects/<name>.json, read once. Throws when it is missing or malformed.
const Effect& effect(std::string_view name);

}  // namespace engine
