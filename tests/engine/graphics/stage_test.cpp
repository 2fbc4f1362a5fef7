/*
 * Places plain red and blue sprites, draws them with shoot() and reads single points back with
 * seen_at(), whose (0, 0) is the middle of the canvas and whose y grows upwards. A change to the
 * scene shows in the colours after another shoot(). Quad counts tell what was left out of a
 * picture, and the later tests check how windows of other shapes map to the canvas.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_test.h"
#include "engine/graphics/sprite_renderer.h"

namespace engine {
namespace {

class StageTest : public GraphicsTest {
protected:
    static SpriteRenderer& place(const char* name, Vec2 position = {}, int order = 0) {
        Object& object = create_object(name);
        object.set_position(position);
        return object.add<SpriteRenderer>(sprite(name), order);
    }
};

/// Stands in for a canvas, and draws a green square in place of its subtree.
struct Cover : Drawable {
    Cover() : Drawable(Role::Subtree) {}
    void draw(Painter& painter) const override { painter.fill(Rect::around({}, {40, 40}), Color::rgb(0x00FF00)); }
};

// Red and blue start equal, so blue, made later, is on top, and switching red off and on does not
// make it the younger one. A greater depth puts blue behind, and a higher sorting order outweighs
// that depth.
TEST_F(StageTest, SortsByOrderThenDepthThenAge) {
    SpriteRenderer& red = place("a/red");
    SpriteRenderer& blue = place("b/blue");
    // The comma shoots first, so the colour is read from a fresh picture.
    const auto top = [&] { return shoot(), seen_at(0, 0); };
    EXPECT_EQ(top(), kBlue);
    red.set_enabled(false);
    red.set_enabled(true);
    EXPECT_EQ(top(), kBlue);
    blue.object().set_depth(1);
    EXPECT_EQ(top(), kRed);
    blue.set_sorting_order(1);
    EXPECT_EQ(top(), kBlue);
    blue.object().destroy();
    run_frames(1);
    EXPECT_EQ(top(), kRed);
}

TEST_F(StageTest, WhatWasOutOfViewAppearsWhenItsParentMovesOrItGrows) {
    Object& parent = create_object("parent");
    SpriteRenderer& red = place("a/red", {50, 0});
    red.object().set_parent(parent);
    SpriteRenderer& blue = place("b/blue", {0, 20});
    EXPECT_EQ(shoot().quads, 0);

    // Red comes from x = 50 to 0 through its parent alone. Blue, now 30 high around y = 20,
    // reaches down to y = 5.
    parent.set_position({-50, 0});
    blue.set_size({1, 30});
    shoot();
    EXPECT_EQ(seen_at(0, 0), kRed);
    EXPECT_EQ(seen_at(0, 900), kBlue);
    EXPECT_EQ(blue.world_bounds(), Rect::around({0, 20}, {1, 30}));
}

TEST_F(StageTest, ACanvasTakesOneTurnForItsSubtree) {
    Cover& cover = create_object("canvas").add<Cover>();
    SpriteRenderer& red = place("a/red", {}, 5);
    shoot();
    EXPECT_EQ(seen_at(0, 0), kRed);
    red.object().set_parent(cover.object());
    EXPECT_EQ(shoot().quads, 1);
    red.object().set_parent({});
    EXPECT_EQ(shoot().quads, 2);

    // An on-screen cover ignores the camera's shift and goes over red, whose order of 5 beat it in
    // the world.
    create_object("camera").add<Camera>().object().set_position({0.3f, 0});
    cover.set_on_screen(true);
    shoot();
    EXPECT_EQ(seen_at(0, 0), kGreen) << "over the world, and where it was";
}

TEST_F(StageTest, TheCameraFollowsItsParentButDoesNotTurnWithIt) {
    Object& runner = create_object("runner");
    runner.set_position({10, 5});
    runner.set_scale({-2, 2});
    Camera& camera = runner.add_child("camera").add<Camera>();
    camera.set_size(4);
    place("a/red", {11, 8});

    // Size 4 is half the view's height, so 8 units fill a canvas 1920 high, 240 to the unit. The
    // sprite is (1, 3) away from the camera, hence (240, 720), whatever the runner's mirrored
    // scale.
    EXPECT_EQ(camera.world_to_screen({11, 8}), Vec2(240, 720));
    EXPECT_LT(glm::distance(camera.screen_to_world({240, 720}), Vec2(11, 8)), 1e-4f);
    EXPECT_EQ(camera.view(), Rect::around({10, 5}, {4.5f, 8}));
    shoot();
    EXPECT_EQ(seen_at(240, 720), kRed);
}

TEST_F(StageTest, ATallWindowIsFilledUpToAShapeAndOnlyWhatIsLeftIsLetterboxed) {
    struct Case {
        Vec2 window;
        Rect viewport;
    };
    // 300 x 1000 is too tall and keeps 2.5 times its width, 750, with 125 left at each end. 1280 x
    // 1080 is too wide and keeps 1080 * 9 / 16 = 607.5, its left edge going from 336.25 to 336.
    const Case cases[] = {
        {{540, 960}, {{0, 0}, {540, 960}}},
        {{420, 1040}, {{0, 0}, {420, 1040}}},
        // Full screen on a display wider than the canvas.
        {{1280, 1080}, {{336, 0}, {943.5f, 1080}}},
        {{300, 1000}, {{0, 125}, {300, 875}}},
    };
    for (const auto& [window, viewport] : cases) {
        const Rect shown = letterbox(window);
        EXPECT_LT(glm::distance(shown.min, viewport.min) + glm::distance(shown.max, viewport.max), 0.01f)
            << window.x << " x " << window.y;
        EXPECT_FLOAT_EQ(canvas_for(window).x, kCanvasSize.x);
    }
}

TEST_F(StageTest, ATallCanvasShowsMoreOfTheWorldAboveAndBelowAtTheSameScale) {
    Camera& camera = create_object("Camera").add<Camera>();
    const Rect design = camera.view();
    set_canvas_size(canvas_for({420, 1040}));
    EXPECT_FLOAT_EQ(camera.view().size().x, design.size().x);
    EXPECT_FLOAT_EQ(camera.view().size().y, design.size().y * 1040 / 420 * 1080 / 1920);
    EXPECT_LT(glm::distance(camera.world_to_screen({1, 1}), Vec2(kPixelsPerUnit)), 0.01f);

    // Beyond the top of the canvas that the screens are laid out on.
    place("a/red", {0, 11}).set_size({1, 1});
    // Row 58 is 462 pixels above the middle, or 462 * 1080 / 420 = 1188 canvas units, past the 960
    // where the design canvas ends.
    const Bitmap tall = take_screenshot(420, 1040).picture;
    EXPECT_EQ(tall.at(210, 58), kRed);
}

TEST_F(StageTest, AWideWindowIsLetterboxed) {
    place("a/red").set_size({100, 100});
    // The view is 480 * 9 / 16 = 270 wide, which leaves 100 columns on each side of columns 100 to
    // 369.
    const Bitmap wide = take_screenshot(470, 480).picture;
    for (const int x : {100, 369}) EXPECT_EQ(wide.at(x, 240), kRed);
    for (const int x : {99, 370}) EXPECT_EQ(wide.at(x, 240), to_rgba(Camera::kDefaultBackground));
}

}  // namespace
}  // namespace engine
