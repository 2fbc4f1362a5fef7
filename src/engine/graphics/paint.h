#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

enum class Blend : std::uint8_t { Normal, Additive };

/// The colour of every outline.
inline constexpr Color kInk = Color::rgb(0x26152F);

/// How a picture is laid on what is already there.
struct Paint {
    Color color;  ///< Multiplies the picture.
    Blend blend = Blend::Normal;
    float flash = 0;  ///< From 0 to 1: how far the picture is washed out to white.
};

}  // namespace engine
