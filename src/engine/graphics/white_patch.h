#pragma once

#include <algorithm>

#include "engine/graphics/render_device.h"

// Every texture ends in a few white rows, so that a plain fill can be drawn with whichever one is in use.

namespace engine {

/// One clear row that keeps the white from bleeding upwards, and the white ones.
inline constexpr int kWhitePatchRows = 5;

inline void add_white_patch(Bitmap& page) {
    std::fill(page.pixels.end() - page.width * (kWhitePatchRows - 1), page.pixels.end(), Rgba{255, 255, 255, 255});
}

inline Rect white_patch_uv(const Texture& texture) {
    const Vec2 size(texture.width(), texture.height());
    return {{1 / size.x, 1 - 3 / size.y}, {3 / size.x, 1 - 1 / size.y}};
}

}  // namespace engine
