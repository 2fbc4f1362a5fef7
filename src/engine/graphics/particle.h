#pragma once

#include <cstdint>

#include "engine/graphics/effect.h"

namespace engine {

/// A particle at one moment of its life. It follows from its emitter, its seed and its age alone, so nothing is
/// stored or stepped between frames, and an effect that nobody sees costs nothing.
struct Particle {
    /// `turn`, from 0 to 1, spaces the particles of a burst round a ring; below 0 the place is left to chance.
    /// The sprite is empty when the particle is dead.
    static Particle at(const Emitter& emitter, std::uint64_t seed, float turn, float age);

    Sprite sprite;
    Vec2 position;
    float degrees = 0;
    float scale = 1;
    Color color;
};

}  // namespace engine
