#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/graphics/text_layout.h"

namespace engine {

class Painter;

/// A text set in a box: laid out once, kept until something changes, and drawn at the window's real resolution.
/// Measuring needs no window. Lengths are in art pixels.
///
/// The tags are `<b>`, `<color=#RGB|#RRGGBB|#RRGGBBAA|name>` and `<sprite=N>`, which shows the sprite "inline/N".
/// Anything else between angle brackets is shown as it stands.
class TextBlock {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    void set_text(std::string_view utf8);
    const std::string& text() const { return text_; }
    void set_style(const TextStyle& style);
    const TextStyle& style() const { return style_; }
    /// The room for wrapping and shrinking; `kUnbounded` both ways until set.
    void set_box(Vec2 size);
    /// Shows only the first `count` characters, each where it will stand when all are shown.
    void set_visible_characters(int count) { visible_characters_ = count; }
    int visible_characters() const { return visible_characters_; }

    /// The room that the lines take, after wrapping and shrinking.
    Vec2 size() const { return layout().size; }
    /// The size of the type after shrinking.
    float font_size() const { return layout().font_size; }
    int line_count() const { return static_cast<int>(layout().lines.size()); }
    /// Tags are not counted; an inline sprite counts as one.
    int character_count() const { return static_cast<int>(layout().characters.size()); }
    /// Whether the text is too wide or too tall for its box even at its smallest size.
    bool overflows() const { return layout().overflows; }
    /// The middle of a caret standing before character `index` (or after the last), for a text drawn in `box`.
    Vec2 caret(const Rect& box, int index) const;
    /// What a text drawn in `box` covers, outline included.
    Rect bounds(const Rect& box) const;

    /// Draws the text aligned in `box`. Colour tags replace `color` but keep its alpha.
    void draw(Painter& painter, const Rect& box, Color color) const;

private:
    const TextLayout& layout() const;
    Vec2 line_origin(const Rect& box, int line) const;
    bool is_being_scaled(float scale, double now) const;

    std::string text_;
    TextStyle style_;
    Vec2 box_{kUnbounded, kUnbounded};
    int visible_characters_ = kAllCharacters;

    mutable TextLayout layout_;
    mutable bool layout_is_stale_ = true;
    mutable float drawn_scale_ = 0;
    mutable double drawn_at_ = -1;
    mutable double scaled_at_ = -1;
};

}  // namespace engine
