/*
 * Finds a glyph's picture by a key packed from its request; on a miss it rasterises the glyph,
 * writes it to a shelf of the newest page and remembers where it went. The pictures point into the
 * pages, so both are dropped together, and only at the start of a frame.
 */
#include "engine/graphics/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/white_patch.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kShelfStep = 4;

// Sizes count in quarter pixels, so 12 and 12.1 both become 48 and share a picture. Even the
// largest size, 1024 steps, stays below the glyph's bits.
std::uint64_t key_of(const GlyphRequest& request) {
    const auto size = static_cast<std::uint64_t>(std::lround(request.pixel_size / GlyphAtlas::kSizeStep));
    const auto shift = static_cast<std::uint64_t>(std::lround(request.shift * GlyphAtlas::kShiftSteps));
    return std::uint64_t{request.glyph} << 32 | size << 8 | shift << 2 | (request.bold ? 2u : 0u) | request.ink;
}

}  // namespace

const GlyphImage& GlyphAtlas::image(Font& font, const GlyphRequest& request) {
    const auto [entry, is_new] = images_.try_emplace(key_of(request));
    if (is_new) entry->second = store(font.rasterise(request));
    return entry->second;
}

const Texture& GlyphAtlas::any_page() {
    if (pages_.empty()) add_page();
    return *pages_.back();
}

void GlyphAtlas::begin_frame() {
    // A single frame that fills several pages needs them all: emptying them again would only repeat its work.
    if (std::exchange(was_just_emptied_, false)) page_budget_ = pages_.size() + (pages_.size() > 1 ? 1 : 0);
    // After a frame that needed three pages the budget is four, so the next emptying waits for a
    // fifth.
    if (pages_.size() <= std::max<std::size_t>(page_budget_, 1)) return;
    images_.clear();
    shelves_.clear();
    pages_.clear();
    was_just_emptied_ = true;
}

GlyphImage GlyphAtlas::store(const GlyphRaster& raster) {
    const Bitmap& bitmap = raster.bitmap;
    // The caller remembers a blank too, so it is not rasterised again.
    if (bitmap.pixels.empty()) return {};

    Shelf& shelf = shelf_for(bitmap.width, bitmap.height);
    // Read only after the shelf is found, since finding it may add a page.
    Texture& page = *pages_.back();
    page.write(shelf.used, shelf.y, bitmap);

    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 from_pen(raster.left, -raster.top);
    const Vec2 on_page(shelf.used, shelf.y);
    shelf.used += bitmap.width;
    return {&page, {from_pen, from_pen + size}, {on_page / float{kPageSide}, (on_page + size) / float{kPageSide}}};
}

GlyphAtlas::Shelf& GlyphAtlas::shelf_for(int width, int height) {
    // Rounded up to steps of 4, so glyphs 17 to 20 rows high share shelves.
    const int shelf_height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelf_height && shelf.used + width <= kPageSide) return shelf;
    }
    int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    // The last rows stay free for the white patch.
    if (pages_.empty() || y + shelf_height > kPageSide - kWhitePatchRows) {
        add_page();
        y = 0;
    }
    return shelves_.emplace_back(Shelf{y, shelf_height});
}

void GlyphAtlas::add_page() {
    Bitmap page(kPageSide, kPageSide, {255, 255, 255, 0});
    add_white_patch(page);
    pages_.push_back(device_.create_texture(std::move(page)));
    shelves_.clear();
}

}  // namespace engine
