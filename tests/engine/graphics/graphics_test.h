#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/software_device.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"

/// An application with the real font and a few plain sprites, drawn at a quarter of the canvas's size.
///
/// "a/red" and "b/blue" are 100 x 100 squares on pages of their own. "a/frame" is nine-sliced, green inside a red
/// border of 32. "a/corner" is 100 x 100, but trimmed to its upper right quarter.
class GraphicsTest : public testing::Test {
protected:
    static constexpr engine::Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
    static constexpr engine::Rgba kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
    static constexpr int kWidth = 270, kHeight = 480;

    GraphicsTest() {
        create_directory(assets.path() / "art");
        create_directory(assets.path() / "effects");
        create_directory_symlink(std::filesystem::path(NIGHTLATCH_ASSET_DIR) / "fonts", assets.path() / "fonts");
        for (int level = 0; level < engine::Atlas::kLevels; ++level) write_pages(level);
        engine::replace_file(assets.path() / "art/index.json", R"({
            "pages": [{"width": 256, "height": 128, "files": ["a0.png", "a1.png", "a2.png"]},
                      {"width": 256, "height": 128, "files": ["b0.png", "b1.png", "b2.png"]}],
            "sprites": {
                "a/red": {"page": 0, "texels": [8, 8, 100, 100], "quad": [-50, -50, 100, 100],
                          "native": [-50, -50, 100, 100], "scale": 1},
                "a/corner": {"page": 0, "texels": [8, 8, 50, 50], "quad": [0, -50, 50, 50],
                             "native": [-50, -50, 100, 100], "scale": 1},
                "a/frame": {"page": 0, "texels": [144, 16, 96, 96], "quad": [-48, -48, 96, 96],
                            "native": [-48, -48, 96, 96], "scale": 1, "slice": [32, 32, 32, 32]},
                "b/blue": {"page": 1, "texels": [8, 8, 100, 100], "quad": [-50, -50, 100, 100],
                           "native": [-50, -50, 100, 100], "scale": 1}}})");
    }

    void TearDown() override { EXPECT_EQ(app.logger().failure_count(), 0) << app.logger().first_failure(); }

    void run_frames(int count) {
        for (int i = 0; i < count; ++i) app.update();
    }

    /// Draws one frame by hand, on black, in canvas pixels.
    engine::Painter::Statistics paint(const std::function<void(engine::Painter&)>& draw, double now = 0) {
        if (!painter) painter.emplace(device, app.state<engine::Atlas>());
        device.clear(kBlack);
        painter->begin_frame({{0, 0}, {kWidth, kHeight}}, now);
        draw(*painter);
        const auto statistics = painter->end_frame();
        picture = device.target();
        return statistics;
    }

    /// Draws the scene.
    engine::Painter::Statistics shoot() {
        const engine::Screenshot shot = engine::take_screenshot(kWidth, kHeight);
        picture = shot.picture;
        return shot.statistics;
    }

    /// What the last frame shows at a point of the canvas.
    engine::Rgba seen_at(int x, int y) const { return picture.at(kWidth / 2 + x / 4, kHeight / 2 - y / 4); }

    engine::TemporaryFolder assets;
    engine::Application app{{.asset_dir = assets.path()}};
    engine::SoftwareDevice device{kWidth, kHeight};
    std::optional<engine::Painter> painter;
    engine::Bitmap picture;

private:
    void write_pages(int level) const {
        engine::Bitmap first(256 >> level, 128 >> level, kRed);
        for (int y = 48 >> level; y < 80 >> level; ++y) std::fill_n(&first.at(176 >> level, y), 32 >> level, kGreen);
        save_png(first, assets.path() / fmt::format("art/a{}.png", level));
        save_png(engine::Bitmap(first.width, first.height, kBlue), assets.path() / fmt::format("art/b{}.png", level));
    }
};
