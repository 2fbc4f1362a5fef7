/*
 * Checks the Painter by drawing into a software device and reading pixels or draw call counts
 * back. The fixture's canvas is 1080 x 1920 units with its origin in the middle and y up, and one
 * pixel covers 4 x 4 units. Expected colors therefore follow from plain geometry. The art is
 * written to a temporary folder, which lets tests damage or swap page files.
 */
#include "engine/graphics/painter.h"

#include <gmock/gmock.h>

#include "engine/graphics/graphics_test.h"
#include "engine/graphics/page_cache.h"
#include "engine/graphics/text_block.h"

namespace engine {
namespace {

using PainterTest = GraphicsTest;

Rect square(float x, float y, float side = 100) {
    return Rect::around({x, y}, Vec2{side});
}

TEST_F(PainterTest, SpritesAreFoundByNameWithoutARenderer) {
    EXPECT_EQ(sprite("a/corner").size(), Vec2(100, 100));
    EXPECT_FALSE(find_sprite("a/none"));
    EXPECT_THAT([] { sprite("a/none"); }, testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("a/none")));
}

TEST_F(PainterTest, BrokenArtIsFatalAndNamesTheFile) {
    const auto names = [](const char* file) { return testing::ThrowsMessage<FatalError>(testing::HasSubstr(file)); };
    replace_file(assets.path() / "art/a2.png", "not a picture");
    // At a quarter of full size the painter needs level 2 of a page, hence a2.png. Building an
    // Atlas does not decode pages: below, it names the missing b1.png while a2.png still holds
    // junk. The index is broken last because the pages are found through it.
    EXPECT_THAT([&] { paint([](Painter& p) { p.draw(sprite("a/red")); }); }, names("a2.png"));
    remove(assets.path() / "art/b1.png");
    EXPECT_THAT([] { Atlas(); }, names("b1.png"));
    replace_file(assets.path() / "art/index.json", R"({"pages": 3})");
    EXPECT_THAT([] { Atlas(); }, names("index.json"));
}

TEST_F(PainterTest, AListOfIconsCaptionsFillsAndClipsIsTwoDrawCalls) {
    TextBlock caption;
    caption.set_text("Đêm 3");
    const auto statistics = paint([&](Painter& p) {
        for (float y = -840; y <= 840; y += 140) {
            const Painter::Scope scope(p);
            p.clip(square(0, y, 90));
            p.draw(sprite("a/red"), square(0, y));
            p.fill(square(0, y, 20), Color::rgb(0x00FF00));
            caption.draw(p, square(0, y), {});
        }
    });
    // The 13 rows hold 39 draws, each row under its own clip. Rows are 100 high and 140 apart, so
    // they never overlap and their draws can be merged across rows.
    EXPECT_EQ(statistics.draw_calls, 2);
}

TEST_F(PainterTest, MergingBatchesNeverChangesWhatIsOnTop) {
    Random dice(7);
    std::vector<std::pair<Rect, bool>> squares;
    for (int i = 0; i < 300; ++i) {
        // Centers on multiples of 8 and a side of 96 put each edge on a pixel border, so no pixel
        // is a blend of two colors.
        squares.emplace_back(square(8.0f * dice.range(-60, 60), 8.0f * dice.range(-110, 110), 96),
                             dice.range(0, 2) == 0);
    }
    const auto statistics = paint([&](Painter& p) {
        for (const auto& [box, is_red] : squares) p.draw(sprite(is_red ? "a/red" : "b/blue"), box);
    });
    // Without this bound a painter that merged nothing would pass the pixel check below.
    EXPECT_LT(statistics.draw_calls, 30);

    for (int y = -900; y < 900; y += 8) {
        for (int x = -500; x < 500; x += 8) {
            Rgba expected = kBlack;
            for (const auto& [box, is_red] : squares) {
                // The last square that holds the point wins. The offset of 2 moves from the
                // pixel's corner to its middle, away from the edges.
                if (box.contains({x + 2, y - 2})) expected = is_red ? kRed : kBlue;
            }
            ASSERT_EQ(seen_at(x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(PainterTest, ClipsNestCutTurnedSpritesAndEndWithTheirScope) {
    paint([](Painter& p) {
        {
            const Painter::Scope scope(p);
            p.clip({{0, -400}, {400, 400}});
            p.clip({{-400, 0}, {400, 400}});
            p.set_transform(Affine::from({}, 45));
            p.draw(sprite("a/red"), square(0, 0, 400));
        }
        p.draw(sprite("b/blue"), square(-300, -300));
    });
    // The turned square reaches 200 * sqrt(2), about 283, along each axis. So (20, 220) is inside
    // it only because of the turn, and (180, 180) is outside for the same reason. The next two
    // points lie within the square, but each is cut by a different one of the two clips.
    EXPECT_EQ(seen_at(20, 220), kRed);
    EXPECT_EQ(seen_at(180, 180), kBlack);
    EXPECT_EQ(seen_at(-20, 20), kBlack);
    EXPECT_EQ(seen_at(20, -20), kBlack);
    EXPECT_EQ(seen_at(-300, -300), kBlue);
}

TEST_F(PainterTest, TrimmedSlicedTiledAndWedgedSpritesLandWhereTheyShould) {
    paint([](Painter& p) {
        p.draw(sprite("a/corner"), square(0, 700, 200));
        // The border keeps its width of 32 at any size. Stretched with the sprite it would be 133
        // wide, and the point at x = -130 would be red instead of green.
        p.draw_sliced(sprite("a/frame"), square(0, 300, 400));
        // Tiles repeat by the untrimmed width of 100, so red covers x from 50 to 100 and from 150
        // on, until the box cuts the second tile at 180.
        p.draw_tiled(sprite("a/corner"), {{0, -200}, {180, -100}});
        p.draw_wedge(sprite("a/red"), square(0, -600, 200), {0, -600}, {0, 0}, {600, -600});
    });
    const struct {
        int x, y;
        Rgba color;
    } cases[] = {
        {80, 780, kRed},   {-40, 780, kBlack},  {80, 660, kBlack},                         // trimmed
        {-180, 300, kRed}, {-130, 300, kGreen}, {0, 480, kRed},                            // sliced
        {72, -120, kRed},  {120, -120, kBlack}, {168, -120, kRed},   {188, -120, kBlack},  // tiled
        {80, -520, kRed},  {-40, -520, kBlack}, {120, -520, kBlack},                       // wedge
    };
    for (const auto& [x, y, color] : cases) EXPECT_EQ(seen_at(x, y), color) << x << ", " << y;
}

TEST_F(PainterTest, BlendsFadesAndFlashes) {
    paint([](Painter& p) {
        p.draw(sprite("a/red"), square(0, 0));
        p.draw(sprite("b/blue"), square(0, 0), {.blend = Blend::Additive});
        p.draw(sprite("a/red"), square(200, 0), {.flash = 1});
        p.draw(sprite("b/blue"), square(260, 0));
        p.fade(0.5f);
        p.fill(square(-200, 0), {});
    });
    EXPECT_EQ(seen_at(0, 0), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(seen_at(180, 0), kWhite);
    EXPECT_EQ(seen_at(230, 0), kBlue) << "a flash stays under what is drawn after it";
    // These points run along the diagonal from corner to corner, where two triangles of a quad
    // would meet. Half-faded white gives 128 once; blended twice it would come out brighter.
    for (int x = -240; x <= -160; x += 4) EXPECT_EQ(seen_at(x, x + 200).g, 128) << "no seam along the diagonal";
}

TEST_F(PainterTest, LoadsOnlyThePageLevelInUseAndLetsAnIdleOneGo) {
    const auto draw_red = [](Painter& p) { p.draw(sprite("a/red")); };
    // The atlas has to exist before the files go, since building one fails when a page file is
    // missing.
    app.state<Atlas>();
    for (const char* unused : {"a0", "a1", "b0", "b1", "b2"}) remove(assets.path() / fmt::format("art/{}.png", unused));
    paint(draw_red);

    save_png(Bitmap(64, 32, kGreen), assets.path() / "art/a2.png");
    paint(draw_red, 100);
    EXPECT_EQ(seen_at(0, 0), kRed) << "a pause is not idleness";
    // A frame that does not use the page, later than kIdleSeconds after its last use, is what lets
    // it go. The next draw then reads the green file.
    paint([](Painter&) {}, 101 + PageCache::kIdleSeconds);
    paint(draw_red, 102 + PageCache::kIdleSeconds);
    EXPECT_EQ(seen_at(0, 0), kGreen);
}

}  // namespace
}  // namespace engine
