#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/atlas.h"
#include "engine/graphics/render_device.h"

namespace engine {

/// Holds the atlas pages that are on screen. A level of a page is loaded when it is first drawn, and let go when it
/// has not been drawn for a while, or sooner when others need its room.
class PageCache {
public:
    static constexpr double kIdleSeconds = 20;
    /// Idle pages are kept only while all pages together have no more texels than this many views have pixels.
    static constexpr float kBudgetInViews = 12;

    /// A silhouette is the page with every colour turned white.
    enum class Look { Colored, Silhouette };

    struct Entry {
        std::unique_ptr<Texture> texture;
        float v_scale = 1;  ///< The share of the texture's height that is the page; the rest is its white patch.
        double last_used = 0;
    };

    PageCache(RenderDevice& device, const Atlas& atlas);

    void begin_frame(double now, Vec2 view_size);
    const Entry& use(int page, int level, Look look);

private:
    void make_room(float budget);
    void load(Entry& entry, const std::filesystem::path& file, Look look);

    RenderDevice& device_;
    const Atlas& atlas_;
    std::vector<Entry> entries_;
    double now_ = 0;
};

}  // namespace engine
