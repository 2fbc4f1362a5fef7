#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/graphics/bitmap.h"

namespace engine {

/// One way of drawing one glyph.
struct GlyphRequest {
    std::uint32_t glyph = 0;
    float pixel_size = 0;
    float shift = 0;  ///< The fraction of a pixel by which the pen stands right of a pixel's edge.
    bool bold = false;
    bool ink = false;  ///< The outline and its drop, which go under the letter, rather than the letter.
};

/// A white glyph with its coverage in the alpha channel.
struct GlyphRaster {
    Bitmap bitmap;
    int left = 0;  ///< From the pen to the first column, in pixels.
    int top = 0;   ///< From the baseline up to the first row.
};

/// The typeface. It is never hinted, so its metrics, given in ems, hold at every size.
class Font {
public:
    struct Metrics {
        std::uint32_t glyph = 0;
        float advance = 0;
    };

    static constexpr float kCapHeight = 0.72f;
    static constexpr float kBoldGain = 0.02f;     ///< What `<b>` adds to the stems and to the advance.
    static constexpr float kOutlineWidth = 0.1f;  ///< How far the ink reaches beyond a letter.
    static constexpr float kDrop = 0.07f;         ///< How much further it reaches downwards.

    /// Loads the font that ships with the game.
    Font();
    /// Throws FatalError.
    explicit Font(const std::filesystem::path& path);
    ~Font();

    Metrics metrics(char32_t code);
    float kerning(std::uint32_t left_glyph, std::uint32_t right_glyph) const;
    GlyphRaster rasterise(const GlyphRequest& request);

private:
    struct Face;

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, Metrics> metrics_;
};

}  // namespace engine
