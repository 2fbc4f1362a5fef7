/*
 * Reads, writes and reworks RGBA pictures texel by texel. Blend serves both operations that mix
 * texels: it weights colours by alpha, so the colour of a clear texel counts for nothing. That
 * lets bleed_colour fill clear texels and halved shrink the page afterwards without the filled-in
 * colour reaching visible ones.
 */
#include "bitmap.h"

#include <png.h>

#include <algorithm>

namespace bake {

/// A sum of texels, each weighted by its alpha.
class Bitmap::Blend {
public:
    void add(const Texel& texel) {
        for (int channel = 0; channel < 3; ++channel) sum_[channel] += texel.colour[channel] * texel.alpha;
        weight_ += texel.alpha;
    }

    int weight() const { return weight_; }

    // Adds half the weight to round to the nearest value. With no weight there is no colour to
    // take, and the texel stays black.
    Texel with_alpha(int alpha) const {
        Texel texel{.alpha = static_cast<std::uint8_t>(alpha)};
        if (weight_ == 0) return texel;
        for (int channel = 0; channel < 3; ++channel) {
            texel.colour[channel] = static_cast<std::uint8_t>((sum_[channel] + weight_ / 2) / weight_);
        }
        return texel;
    }

private:
    std::array<int, 3> sum_{};
    int weight_ = 0;
};

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), texels_(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::load(const Path& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, png.c_str())) fail("{}: {}", png.string(), image.message);
    // The format must be set between the two calls, as it makes libpng convert to the layout of
    // Texel: three colour bytes, then alpha. The row stride of 0 below means rows without gaps.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.texels_.data(), 0, nullptr)) {
        fail("{}: {}", png.string(), image.message);
    }
    return bitmap;
}

void Bitmap::save(const Path& png) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;  // Unfiltered rows also load fastest.
    if (!png_image_write_to_file(&image, png.c_str(), 0, texels_.data(), 0, nullptr)) {
        fail("{}: {}", png.string(), image.message);
    }
}

Area Bitmap::visible_part(Area area) const {
    // `right` and `bottom` lie one past the last visible texel, so `right` stays 0 only if none is
    // found.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (at(x, y).alpha == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    return right == 0 ? Area{area.x, area.y, 0, 0} : Area{left, top, right - left, bottom - top};
}

void Bitmap::paste_extruded(const Bitmap& source, Area from, int x, int y, Area cell) {
    // Clamping sends gutter texels to the nearest edge: with x at 24, column 20 gives -4 and reads
    // the first source column. `from` must not be empty, or the clamp's upper bound falls below
    // its lower one.
    for (int row = cell.y; row < cell.y + cell.height; ++row) {
        const int source_row = from.y + std::clamp(row - y, 0, from.height - 1);
        for (int column = cell.x; column < cell.x + cell.width; ++column) {
            at(column, row) = source.at(from.x + std::clamp(column - x, 0, from.width - 1), source_row);
        }
    }
}

void Bitmap::bleed_colour() {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).alpha != 0) continue;
            Blend around;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height_ - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width_ - 1); ++column) {
                    around.add(at(column, row));
                }
            }
            // Alpha stays 0, so a texel filled here adds nothing to neighbours visited later, and
            // colour spreads by one texel whatever the scan order.
            at(x, y) = around.with_alpha(0);
        }
    }
}

Bitmap Bitmap::halved() const {
    Bitmap half(width_ / 2, height_ / 2);
    for (int y = 0; y < half.height_; ++y) {
        for (int x = 0; x < half.width_; ++x) {
            Blend block;
            for (int corner = 0; corner < 4; ++corner) block.add(at(2 * x + corner % 2, 2 * y + corner / 2));
            // The alpha is the rounded mean of four: 255, 255, 0 and 0 sum to 510 and give 128.
            // The colour then comes only from the two visible texels.
            half.at(x, y) = block.with_alpha((block.weight() + 2) / 4);
        }
    }
    return half;
}

}  // namespace bake
