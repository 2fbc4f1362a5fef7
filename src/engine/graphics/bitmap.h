#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One texel, with straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

constexpr Color to_color(Rgba texel) {
    return {texel.r / 255.0f, texel.g / 255.0f, texel.b / 255.0f, texel.a / 255.0f};
}

constexpr Rgba to_rgba(Color color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// A picture in main memory, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Rgba fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

/// Reads a PNG file, leaving `spare_rows` transparent rows below it. Throws FatalError.
Bitmap load_png(const std::filesystem::path& path, int spare_rows = 0);
/// Throws an error that names the file.
void save_png(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace engine
