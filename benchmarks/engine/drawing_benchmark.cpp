// What a frame costs up to the point where its quads are handed to the graphics card.

#include <benchmark/benchmark.h>

#include "engine/application.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Textures keep the size of their bitmap but none of its pixels, and clear and draw do nothing, so
// a measured frame holds no time spent on uploading or drawing.
class NullDevice final : public RenderDevice {
    struct NullTexture final : Texture {
        using Texture::Texture;
        void write(int, int, const Bitmap&) override {}
    };

    std::unique_ptr<Texture> create_texture(Bitmap bitmap) override {
        return std::make_unique<NullTexture>(bitmap.width, bitmap.height);
    }
    void clear(Rgba) override {}
    void draw(const Texture&, Blend, std::span<const Quad>) override {}
};

void draw_frames(benchmark::State& state) {
    const Vec2 window{540, 960};
    NullDevice device;
    Renderer renderer(device);
    // One frame is drawn before the timed loop, so whatever the renderer does only on its first
    // frame stays out of the result.
    Painter::Statistics statistics = renderer.draw_frame(window);
    for (auto _ : state) statistics = renderer.draw_frame(window);
    state.counters["draw_calls"] = statistics.draw_calls;
    state.counters["quads"] = statistics.quads;
}

Object& place(Vec2 position) {
    Object& object = create_object({});
    object.set_position(position);
    return object;
}

Vec2 somewhere_in_view() {
    return {random().range(-4.0f, 4.0f), random().range(-8.0f, 8.0f)};
}

void sprites_of_one_atlas(benchmark::State& state) {
    Application application({.asset_dir = NIGHTLATCH_ASSET_DIR});
    const std::vector<Sprite> sprites{sprite("icons/coin"), sprite("icons/gem"), sprite("icons/blood")};
    for (int i = 0; i < state.range(0); ++i)
        place(somewhere_in_view()).add<SpriteRenderer>(random().pick(sprites), i % 7);
    draw_frames(state);
}
BENCHMARK(sprites_of_one_atlas)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// A square map of still tiles, of which about 200 are in view.
void still_tiles(benchmark::State& state) {
    Application application({.asset_dir = NIGHTLATCH_ASSET_DIR});
    // An argument of 24 gives half = 12, so x and y run from -12 to 11 and make 576 tiles; 96
    // makes 9,216. As the number in view hardly changes, the growth in time is the price of the
    // tiles out of view.
    const auto half = static_cast<int>(state.range(0) / 2);
    for (int y = -half; y < half; ++y) {
        for (int x = -half; x < half; ++x) place(Vec2(x, y)).add<SpriteRenderer>(sprite("inn/corridor-1"));
    }
    draw_frames(state);
}
BENCHMARK(still_tiles)->Arg(24)->Arg(48)->Arg(96)->Unit(benchmark::kMicrosecond);

void captioned_icons(benchmark::State& state) {
    Application application({.asset_dir = NIGHTLATCH_ASSET_DIR});
    for (int i = 0; i < 60; ++i) {
        // Five columns, 2 apart, and twelve rows, 1.4 apart. For i = 7 the column is 7 % 5 = 2, so
        // x = 0, and the row is 7 / 5 = 1 in whole numbers, so y = -6.6.
        Object& object = place(Vec2(i % 5 * 2 - 4, i / 5 * 1.4f - 8));
        // Icon and caption take the numbers 2i and 2i + 1, so no two share one, and icons and
        // texts alternate through the whole range.
        object.add<SpriteRenderer>(sprite("icons/coin"), 2 * i);
        object.add<WorldText>(std::to_string(137 * i), 40, 2 * i + 1);
    }
    draw_frames(state);
}
BENCHMARK(captioned_icons)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
