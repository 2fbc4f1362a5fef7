#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/graphics/render_device.h"

namespace engine {

/// Gathers a frame's quads into draw calls. A quad may join an earlier batch of its texture and blend as long as it
/// overlaps nothing drawn since, so a list of fifty icons with their captions is two calls rather than a hundred.
/// Clipping is done here, on the geometry, and so costs no call either.
class QuadBatcher {
public:
    void begin(const Rect& viewport);
    void add(const Quad& quad, const Texture& texture, Blend blend, const Rect& clip);
    /// The texture of the first normally blended batch that `quad` could join, if there is one.
    const Texture* joinable_texture(const Quad& quad) const;
    void submit(RenderDevice& device) const;

    int batch_count() const { return static_cast<int>(batch_count_); }
    int quad_count() const;

private:
    /// Overlaps are told on a coarse grid, which errs towards keeping the order.
    static constexpr int kColumns = 72;
    static constexpr int kRows = 128;

    struct Batch {
        const Texture* texture = nullptr;
        Blend blend = Blend::Normal;
        std::vector<Quad> quads;
    };
    struct Cells {
        int left, top, right, bottom;  ///< All inclusive.
    };

    Cells cells_of(const Rect& bounds) const;
    std::size_t topmost_batch(const Cells& cells) const;
    Batch& claim(const Cells& cells, const Texture& texture, Blend blend);

    std::vector<Batch> batches_;  ///< Those from `batch_count_` on only keep their memory for the next frame.
    std::size_t batch_count_ = 0;
    std::array<std::array<std::uint16_t, kColumns>, kRows> topmost_{};
    Vec2 origin_;
    Vec2 cells_per_pixel_;
};

}  // namespace engine
