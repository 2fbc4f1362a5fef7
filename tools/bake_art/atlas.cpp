/*
 * Turns drawn sprites into atlas pages and the part of the index that describes them. Each sprite
 * is trimmed to a kept area and given a cell measured in blocks of four texels; pages are filled
 * until no cell waits, and each page is pasted, then saved at three sizes. A cell's id is its
 * sprite's position in both `sprites` and `kept`, which ties the packed cells back to their
 * source.
 */
#include "atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

/// One texel of the smallest level. Cells are whole blocks with a gutter of one block, so no level mixes two sprites.
constexpr int kBlock = 4;
constexpr int kPageBlocks = 2048 / kBlock;
// From largest to smallest: write_levels halves the page once for each suffix after the first.
constexpr std::array kLevelSuffixes = {"", "-half", "-quarter"};

// Rounds up to whole blocks and adds a gutter block on each side: 9 texels take 3 blocks, so the
// cell is 5.
int cell_blocks(int texels) {
    return (texels + kBlock - 1) / kBlock + 2;
}

/// Drops clear borders, but for one block in which the edge can fade out at the smallest level.
Area trim(const DrawnSprite& sprite, const Bitmap& picture) {
    const Area whole = sprite.area;
    if (sprite.symbol.slice) return whole;
    // A wholly clear sprite gives a zero-sized area at its corner. The block added on the right
    // and at the bottom still leaves it some texels, which paste_extruded needs.
    const Area visible = picture.visible_part(whole);
    const int left = std::max(visible.x - kBlock, whole.x);
    const int top = std::max(visible.y - kBlock, whole.y);
    const int right = std::min(visible.x + visible.width + kBlock, whole.x + whole.width);
    const int bottom = std::min(visible.y + visible.height + kBlock, whole.y + whole.height);
    return {left, top, right - left, bottom - top};
}

/// Takes from `waiting` the cells that fit on one page, which grows only for a sprite larger than itself.
std::vector<stbrp_rect> fill_page(std::vector<stbrp_rect>& waiting) {
    // The page is made large enough for the first cell, so each call packs at least one and the
    // loop in write_atlas ends. `waiting` must not be empty.
    const int width = std::max<int>(kPageBlocks, waiting.front().w);
    const int height = std::max<int>(kPageBlocks, waiting.front().h);
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

    // Unpacked cells move to the front, still in order, and the returned tail holds the packed
    // ones.
    const auto packed = std::ranges::stable_partition(waiting, [](const stbrp_rect& cell) { return !cell.was_packed; });
    std::vector<stbrp_rect> page(packed.begin(), packed.end());
    waiting.erase(packed.begin(), packed.end());
    return page;
}

nlohmann::json describe(const DrawnSprite& sprite, Area kept, std::size_t page, int x, int y) {
    const Box native = sprite.symbol.native;
    // Art pixels per texel, taken from the real area because its sides were rounded. With a native
    // x of -8, 0.5 pixels per texel and 4 texels trimmed on the left, the quad starts at -6.
    const double across = native.width / sprite.area.width;
    const double down = native.height / sprite.area.height;
    nlohmann::json entry = {
        {"page", page},
        {"texels", {x, y, kept.width, kept.height}},
        {"quad",
         {native.x + (kept.x - sprite.area.x) * across, native.y + (kept.y - sprite.area.y) * down, kept.width * across,
          kept.height * down}},
        {"native", {native.x, native.y, native.width, native.height}},
        {"scale", sprite.symbol.scale},
    };
    if (sprite.symbol.slice) entry["slice"] = *sprite.symbol.slice;
    return entry;
}

std::vector<std::string> write_levels(Bitmap page, const std::string& stem, const Path& folder) {
    std::vector<std::string> files;
    for (const char* suffix : kLevelSuffixes) {
        // Halving twice comes out even because the page's sides are multiples of kBlock.
        if (!files.empty()) page = page.halved();
        page.bleed_colour();
        files.push_back(stem + suffix + ".png");
        page.save(folder / files.back());
    }
    return files;
}

}  // namespace

nlohmann::json write_atlas(const std::string& name, const std::vector<DrawnSprite>& sprites, const Path& folder) {
    std::map<Path, Bitmap> pictures;
    std::vector<Area> kept;
    std::vector<stbrp_rect> waiting;
    for (const DrawnSprite& sprite : sprites) {
        if (!pictures.contains(sprite.picture)) pictures.emplace(sprite.picture, Bitmap::load(sprite.picture));
        stbrp_rect& cell = waiting.emplace_back();
        cell.id = static_cast<int>(kept.size());
        kept.push_back(trim(sprite, pictures.at(sprite.picture)));
        cell.w = cell_blocks(kept.back().width);
        cell.h = cell_blocks(kept.back().height);
    }

    nlohmann::json index;
    for (std::size_t number = 0; !waiting.empty(); ++number) {
        const std::vector<stbrp_rect> cells = fill_page(waiting);
        int width = 0, height = 0;
        for (const stbrp_rect& cell : cells) {
            width = std::max(width, (cell.x + cell.w) * kBlock);
            height = std::max(height, (cell.y + cell.h) * kBlock);
        }
        Bitmap page(width, height);
        for (const stbrp_rect& cell : cells) {
            const DrawnSprite& sprite = sprites[cell.id];
            const Area area{cell.x * kBlock, cell.y * kBlock, cell.w * kBlock, cell.h * kBlock};
            // Steps over the gutter: a cell at block 5 starts at texel 20, and its sprite at 24.
            const int x = area.x + kBlock, y = area.y + kBlock;
            page.paste_extruded(pictures.at(sprite.picture), kept[cell.id], x, y, area);
            index["sprites"][sprite.name] = describe(sprite, kept[cell.id], number, x, y);
        }
        const auto files = write_levels(std::move(page), fmt::format("{}-{}", name, number), folder);
        index["pages"].push_back({{"width", width}, {"height", height}, {"files", files}});
    }
    return index;
}

}  // namespace bake
