#include "engine/graphics/text_layout.h"

#include <algorithm>

#include "engine/graphics/font.h"

namespace engine {
namespace {

using Character = TextLayout::Character;

/// In pixels. Lets a box that was sized by measuring a text hold that text, whatever the rounding.
constexpr float kTolerance = 0.05f;
/// In ems. The blank above and below the lines, which may stick out of the box.
constexpr float kLeading = TextLayout::kLineHeight - 1;
constexpr int kShrinkSteps = 6;

bool is_blank(const Character& character) {
    return character.rich.code <= U' ';
}

void read_characters(Font& font, std::string_view utf8, bool follow_tags, std::vector<Character>& characters) {
    characters.clear();
    RichTextReader reader(utf8, follow_tags);
    std::uint32_t previous_glyph = 0;
    while (const auto rich = reader.next()) {
        Character character{*rich};
        if (rich->icon != RichCharacter::kNoIcon) {
            character.advance = TextLayout::kIconSize;
        } else {
            const Font::Metrics metrics = font.metrics(std::max(rich->code, U' '));
            character.glyph = metrics.glyph;
            character.advance = metrics.advance + (rich->bold ? Font::kBoldGain : 0);
            character.kerning = font.kerning(previous_glyph, metrics.glyph);
        }
        previous_glyph = character.glyph;
        characters.push_back(character);
    }
}

struct BrokenLine {
    TextLayout::Line line;
    bool splits_word = false;
};

/// Takes as many words from `begin` on as fit in `room` ems, and at least one character.
BrokenLine break_line(std::vector<Character>& characters, int begin, float room) {
    const int count = static_cast<int>(characters.size());
    std::optional<TextLayout::Line> last_break;
    float pen = 0;
    float width = 0;
    for (int i = begin; i < count; ++i) {
        Character& character = characters[i];
        character.x = i == begin ? 0 : pen + character.kerning;
        pen = character.x + character.advance;
        if (character.rich.code == U'\n') return {{begin, i + 1, width}};
        if (is_blank(character)) {
            if (width > 0) last_break = {begin, i + 1, width};
        } else if (pen > room && i > begin) {
            return last_break ? BrokenLine{*last_break} : BrokenLine{{begin, i, width}, true};
        } else {
            width = pen;
        }
    }
    return {{begin, count, width}};
}

/// Breaks the lines at one size of type. False when they do not fit, or only by splitting a word.
bool try_size(TextLayout& layout, float font_size, const TextStyle& style, Vec2 box) {
    const float room = style.wrap ? (box.x + kTolerance) / font_size : std::numeric_limits<float>::infinity();
    layout.lines.clear();
    float width = 0;
    bool splits_word = false;
    for (int begin = 0; begin < std::ssize(layout.characters); begin = layout.lines.back().end) {
        const BrokenLine broken = break_line(layout.characters, begin, room);
        layout.lines.push_back(broken.line);
        width = std::max(width, broken.line.width);
        splits_word |= broken.splits_word;
    }
    const auto gaps = static_cast<float>(std::ssize(layout.lines) - 1);
    const float height = layout.lines.empty() ? 0 : TextLayout::kLineHeight + gaps * style.line_spacing;
    layout.font_size = font_size;
    layout.size = {width * font_size, height * font_size};
    return !splits_word && layout.size.x <= box.x + kTolerance && (height - kLeading) * font_size <= box.y + kTolerance;
}

}  // namespace

void TextLayout::set(Font& font, std::string_view utf8, const TextStyle& style, Vec2 box) {
    read_characters(font, utf8, style.tags, characters);
    overflows = !try_size(*this, style.size, style, box) && !characters.empty();
    if (!overflows || style.min_size <= 0 || style.min_size >= style.size) return;

    float fitting = style.min_size;
    float too_large = style.size;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (fitting + too_large) / 2;
        (try_size(*this, middle, style, box) ? fitting : too_large) = middle;
    }
    overflows = !try_size(*this, fitting, style, box);
}

}  // namespace engine
