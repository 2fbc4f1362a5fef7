#include "engine/graphics/page_cache.h"

#include <utility>

#include "engine/graphics/white_patch.h"

namespace engine {
namespace {

constexpr int kLooks = 2;
constexpr double kRecentSeconds = 2;

}  // namespace

PageCache::PageCache(RenderDevice& device, const Atlas& atlas)
    : device_(device), atlas_(atlas), entries_(atlas.pages().size() * Atlas::kLevels * kLooks) {}

void PageCache::begin_frame(double now, Vec2 view_size) {
    // Idleness is counted up to the previous frame, so that a long pause does not throw out what is on screen.
    for (Entry& entry : entries_) {
        if (now_ - entry.last_used > kIdleSeconds) entry.texture.reset();
    }
    make_room(kBudgetInViews * view_size.x * view_size.y);
    now_ = now;
}

// What was drawn a moment ago is never let go, however much that is: a page that blinks would be read over and over.
void PageCache::make_room(float budget) {
    while (true) {
        float texels = 0;
        Entry* stalest = nullptr;
        for (Entry& entry : entries_) {
            if (!entry.texture) continue;
            texels += static_cast<float>(entry.texture->width() * entry.texture->height());
            if (entry.last_used < (stalest ? stalest->last_used : now_ - kRecentSeconds)) stalest = &entry;
        }
        if (texels <= budget || !stalest) return;
        stalest->texture.reset();
    }
}

const PageCache::Entry& PageCache::use(int page, int level, Look look) {
    Entry& entry = entries_[(page * Atlas::kLevels + level) * kLooks + static_cast<int>(look)];
    if (!entry.texture) load(entry, atlas_.pages()[page][level], look);
    entry.last_used = now_;
    return entry;
}

void PageCache::load(Entry& entry, const std::filesystem::path& file, Look look) {
    Bitmap bitmap = load_png(file, kWhitePatchRows);
    if (look == Look::Silhouette) {
        for (Rgba& texel : bitmap.pixels) texel = {255, 255, 255, texel.a};
    }
    add_white_patch(bitmap);
    entry.v_scale = static_cast<float>(bitmap.height - kWhitePatchRows) / static_cast<float>(bitmap.height);
    entry.texture = device_.create_texture(std::move(bitmap));
}

}  // namespace engine
