#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/font.h"
#include "engine/graphics/render_device.h"

namespace engine {

/// A glyph on a texture. A blank has no texture.
struct GlyphImage {
    const Texture* texture = nullptr;
    Rect box;  ///< In pixels from the pen, y down.
    Rect uv;
};

/// Rasterises glyphs when they are first drawn and keeps them on shelves of a texture.
class GlyphAtlas {
public:
    /// Sizes and shifts are told apart to this fraction of a pixel.
    static constexpr float kSizeStep = 0.25f;
    static constexpr int kShiftSteps = 3;
    static constexpr float kLargestSize = 256;

    explicit GlyphAtlas(RenderDevice& device) : device_(device) {}

    /// Valid until the next `begin_frame`.
    const GlyphImage& image(Font& font, const GlyphRequest& request);
    /// Any page, for what needs no more than a white patch.
    const Texture& any_page();
    /// Starts afresh when sizes that are no longer shown have piled up.
    void begin_frame();
    int glyph_count() const { return static_cast<int>(images_.size()); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    GlyphImage store(const GlyphRaster& raster);
    Shelf& shelf_for(int width, int height);
    void add_page();

    RenderDevice& device_;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<Shelf> shelves_;  ///< Of the last page.
    std::unordered_map<std::uint64_t, GlyphImage> images_;
    std::size_t page_budget_ = 1;
    bool was_just_emptied_ = false;
};

}  // namespace engine
