/*
 * Checks text from its markup to its pixels: RichTextReader turns a string into characters with
 * their colour, weight or icon, TextBlock lays them out in a box, and a painter draws them from
 * cached glyphs. The reader tests need no engine, while the others use the fixture for its font
 * and painter. Tests of the cache pass a time with every picture, since what is kept depends on
 * how the pictures follow each other.
 */
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/graphics_test.h"
#include "engine/graphics/text_block.h"

namespace engine {
namespace {

std::vector<RichCharacter> read_all(std::string_view text, bool follow_tags = true) {
    std::vector<RichCharacter> characters;
    RichTextReader reader(text, follow_tags);
    while (const auto character = reader.next()) characters.push_back(*character);
    return characters;
}

TEST(RichText, ShowsWhatIsNotATagAndSurvivesBrokenBytes) {
    // Unknown or malformed tags stay as text, while a closing tag with nothing to close vanishes.
    // Each broken run becomes U+FFFD: the cut-short E1 BB gives one, and the three bytes after b
    // give two. That literal is split because a hex escape would take the letters a and b as
    // further digits.
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"Đêm <b>ở</b>", U"Đêm ở"},
        {"1 < 2 > 0 <i>", U"1 < 2 > 0 <i>"},
        {"<color=#12>a<sprite=x><b", U"<color=#12>a<sprite=x><b"},
        {"</b></color>a", U"a"},
        {"<<b>a", U"<a"},
        {"\x80"
         "a\xE1\xBB"
         "b\xC0\xAF\xF0",
         U"\uFFFDa\uFFFDb\uFFFD\uFFFD"},
    };
    for (const auto& [text, expected] : cases) {
        std::u32string shown;
        for (const RichCharacter& character : read_all(text)) shown += character.code;
        EXPECT_EQ(shown, expected) << text;
    }
    EXPECT_EQ(read_all("<b>a</b>", false).size(), 8u);
}

TEST(RichText, TagsNest) {
    const auto text = read_all("<color=#f00>a<color=#0FEB8D><b>b</b></color>c</color>d<sprite=2>");
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[0].color, (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(text[1].color, (Rgba{0x0F, 0xEB, 0x8D, 255}));
    EXPECT_TRUE(text[1].bold && !text[2].bold);
    // Closing the inner colour brings back the outer one, and d, after both are closed, has none.
    EXPECT_EQ(text[2].color, text[0].color);
    EXPECT_FALSE(text[3].color);
    EXPECT_EQ(text[4].icon, 2);

    std::string deep;
    // 64 pairs are taken as tags. The 65th is past the limit and is shown as text, so 3 + 11
    // characters and the x remain, still bold and coloured by the pairs before.
    for (int i = 0; i < 65; ++i) deep += "<b><color=red>";
    const auto deepest = read_all(deep + "x");
    EXPECT_EQ(deepest.size(), std::string_view("<b><color=red>x").size());
    EXPECT_TRUE(deepest[0].bold && deepest[0].color);
}

class TextTest : public GraphicsTest {
protected:
    static TextBlock make(std::string_view text, TextStyle style = {}, Vec2 box = Vec2{TextBlock::kUnbounded}) {
        TextBlock block;
        block.set_text(text);
        block.set_style(style);
        block.set_box(box);
        return block;
    }
};

TEST_F(TextTest, TheFontHasEveryVietnameseLetter) {
    // Glyph 0 is by convention what a font gives for a character it lacks. The letters listed
    // below lie outside this range.
    for (char32_t code = 0x1EA0; code <= 0x1EF9; ++code) EXPECT_NE(app.state<Font>().metrics(code).glyph, 0u);
    for (const char32_t code : std::u32string_view(U"ĐđĂăƠơƯưĨĩŨũ"))
        EXPECT_NE(app.state<Font>().metrics(code).glyph, 0u);
}

TEST_F(TextTest, WrapsAtBlanksAndSplitsAWordOnlyWhenItMust) {
    const Vec2 two_words = make("Mở khóa").size();
    EXPECT_EQ(make("Mở khóa   ").size(), two_words);
    EXPECT_FALSE(make("Mở khóa", {}, two_words).overflows());

    // The box has room for two words but not three, so the lines are two words, two words, an
    // empty one and the last word. The empty line counts.
    const TextBlock wrapped = make("Mở khóa Mở khóa\n\nMở", {}, {two_words.x + 10, 500});
    EXPECT_EQ(wrapped.line_count(), 4);
    EXPECT_EQ(wrapped.size().x, two_words.x);
    EXPECT_FALSE(wrapped.overflows());

    // No letter fits in a width of 1, so each of the ten gets a line of its own, and the block
    // still reports the overflow.
    const TextBlock split = make("Nightlatch", {}, {1, 500});
    EXPECT_EQ(split.line_count(), 10);
    EXPECT_TRUE(split.overflows());
}

TEST_F(TextTest, ShrinksNoMoreThanItMustAndReportsWhatStillOverflows) {
    const float width = make("Nightlatch", {.size = 40}).size().x;
    // The box is as wide as the word at size 40, so a block that starts at 60 has to settle near
    // 40, and shrinks before it would split the word.
    TextBlock block = make("Nightlatch", {.size = 60, .min_size = 20}, {width, 500});
    EXPECT_NEAR(block.font_size(), 40, 1);
    EXPECT_EQ(block.line_count(), 1);
    EXPECT_FALSE(block.overflows());

    block.set_box({500, 15});
    EXPECT_EQ(block.font_size(), 20);
    EXPECT_TRUE(block.overflows());

    // Fitting starts again from the style's 60, not from the 20 reached in the smaller box.
    block.set_box({500, 500});
    EXPECT_EQ(block.font_size(), 60);
}

TEST_F(TextTest, RevealedCharactersStandWhereTheyWillStay) {
    TextBlock block = make("<color=#f00>I</color><color=#00f>I</color>", {.size = 400, .outline = false});
    const auto draw = [&](Painter& p) { block.draw(p, {}, {}); };
    EXPECT_EQ(block.character_count(), 2);
    paint(draw);
    EXPECT_EQ(seen_at(-60, 0), kRed);
    EXPECT_EQ(seen_at(60, 0), kBlue);

    // The hidden letter keeps its place in the layout. If it did not, the first one would move
    // from -60 to the middle.
    block.set_visible_characters(1);
    paint(draw);
    EXPECT_EQ(seen_at(-60, 0), kRed);
    EXPECT_EQ(seen_at(60, 0), kBlack);
}

TEST_F(TextTest, AScaleTweenBorrowsAFewSizesAndEndsSharp) {
    const TextBlock block = make("o", {.size = 100, .outline = false});
    const auto draw_at = [&](float scale, double now) {
        paint(
            [&](Painter& p) {
                p.set_transform(Affine::from({}, 0, Vec2{scale}));
                block.draw(p, {}, {});
            },
            now);
    };
    draw_at(1, 0);
    const Bitmap at_rest = picture;

    // The scale falls from nearly 2 to 1 in 60 steps over one second. A glyph for every step would
    // make 60, so nearby scales have to share.
    for (int frame = 1; frame <= 60; ++frame) draw_at(2 - frame / 60.0f, frame / 60.0);
    EXPECT_LE(painter->glyphs().glyph_count(), 5);
    draw_at(1, 1.2);
    // Equal pixels show that the final picture uses a glyph of the right size and not a rescaled
    // neighbour.
    EXPECT_TRUE(picture.pixels == at_rest.pixels);
}

TEST_F(TextTest, SizesNoLongerShownDoNotPileUp) {
    int most_glyphs = 0;
    for (int frame = 0; frame < 200; ++frame) {
        // The frame number is also the time, so sizes follow each other a second apart. Four
        // letters in 200 sizes would come to 800 glyphs if none were dropped.
        paint([&](Painter& p) { make("Nigh", {.size = 400.0f + frame}).draw(p, {}, {}); }, frame);
        most_glyphs = std::max(most_glyphs, painter->glyphs().glyph_count());
    }
    EXPECT_LT(most_glyphs, 400);
}

}  // namespace
}  // namespace engine
