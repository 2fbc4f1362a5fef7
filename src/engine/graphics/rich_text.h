#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace engine {

/// One character of a text, with what the tags around it say.
struct RichCharacter {
    static constexpr int kNoIcon = -1;

    char32_t code = 0;
    int icon = kNoIcon;  ///< The N of `<sprite=N>`.
    bool bold = false;
    std::optional<Rgba> color;
};

/// Reads UTF-8 one character at a time, following its tags. Any bytes are accepted: a malformed sequence reads as
/// U+FFFD, and a tag that is not understood as the characters it is made of; so is a 65th <b> or <color> inside
/// the others.
class RichTextReader {
public:
    RichTextReader(std::string_view utf8, bool follow_tags) : rest_(utf8), follow_tags_(follow_tags) {}

    std::optional<RichCharacter> next();

private:
    bool apply(std::string_view tag);
    char32_t decode();

    std::string_view rest_;
    bool follow_tags_;
    int bold_depth_ = 0;
    std::vector<Rgba> colors_;
};

/// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or the name of a colour.
std::optional<Rgba> parse_color(std::string_view text);

}  // namespace engine
