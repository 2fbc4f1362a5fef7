#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/paint.h"
#include "engine/graphics/rich_text.h"

namespace engine {

class Font;

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextAnchor : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
    float size = 30;
    float min_size = 0;  ///< Above 0, the type shrinks as far as this to fit its box.
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    bool wrap = true;
    bool outline = true;  ///< The ink stroke and its drop. Text on paper goes without.
    bool tags = true;     ///< Off for what the player typed.
    float line_spacing = 1.2f;
    Color outline_color = kInk;
    Color lower_tint;  ///< Multiplies the foot of each letter, for a gradient.

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines. Positions along a line are in ems, so that they hold at any size.
struct TextLayout {
    struct Character {
        RichCharacter rich;
        std::uint32_t glyph = 0;
        float advance = 0;
        float kerning = 0;  ///< Against the character before, when that is on the same line.
        float x = 0;
    };
    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;  ///< Without trailing blanks.
    };

    /// The height of one line, in ems.
    static constexpr float kLineHeight = 1.2f;
    /// The side of an inline sprite, in ems.
    static constexpr float kIconSize = 1.2f;

    /// Lays `utf8` out anew, reusing the buffers.
    void set(Font& font, std::string_view utf8, const TextStyle& style, Vec2 box);

    std::vector<Character> characters;
    std::vector<Line> lines;
    Vec2 size;
    float font_size = 0;
    bool overflows = false;
};

}  // namespace engine
