// An RGBA picture with straight alpha, and the few operations that atlas pages need.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "support.h"

namespace bake {

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

class Bitmap {
public:
    Bitmap(int width, int height);
    static Bitmap load(const Path& png);
    void save(const Path& png) const;

    /// The smallest part of `area` that holds all its visible texels; zero-sized when there are none.
    Area visible_part(Area area) const;

    /// Copies `from` of `source` to (x, y) and fills the rest of `cell` by repeating the copy's edges.
    void paste_extruded(const Bitmap& source, Area from, int x, int y, Area cell);

    /// Gives clear texels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void bleed_colour();

    /// Half the size, averaged by coverage. Both sides must be even.
    Bitmap halved() const;

private:
    struct Texel {
        std::array<std::uint8_t, 3> colour{};
        std::uint8_t alpha = 0;
    };
    class Blend;

    Texel& at(int x, int y) { return texels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Texel& at(int x, int y) const { return texels_[static_cast<std::size_t>(y) * width_ + x]; }

    int width_;
    int height_;
    std::vector<Texel> texels_;
};

}  // namespace bake
