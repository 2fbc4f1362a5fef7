#pragma once

#include "engine/graphics/text_block.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A text in a widget's rectangle, where it wraps and shrinks as its style allows; or a text that sizes its widget.
class Label final : public Graphic {
public:
    enum class Sizing {
        Box,     ///< The text keeps to the widget.
        Height,  ///< The text keeps to the widget's width, and sets its height.
        Text,    ///< The widget is as large as the text.
    };

    explicit Label(const TextStyle& style = {}) { block_.set_style(style); }

    const std::string& text() const { return block_.text(); }
    void set_text(std::string_view utf8);
    const TextStyle& style() const { return block_.style(); }
    void set_style(const TextStyle& style);
    Sizing sizing() const { return sizing_; }
    void set_sizing(Sizing sizing);

    /// Tags are not counted.
    int character_count() const { return block().character_count(); }
    int visible_characters() const { return block_.visible_characters(); }
    void set_visible_characters(int count) { block_.set_visible_characters(count); }

    /// Whether the text is too large for the widget even at its smallest size.
    bool overflows() const { return block().overflows(); }
    /// What the text covers, in the object's own space.
    Rect text_bounds() const { return block().bounds(widget().rect()); }
    /// The middle of a caret before character `index`, in the object's own space.
    Vec2 caret(int index) const { return block().caret(widget().rect(), index); }

    void draw(Painter& painter) const override;

private:
    /// The text, set in the room that it has now.
    const TextBlock& block() const;
    void fit_widget();

    mutable TextBlock block_;
    Sizing sizing_ = Sizing::Box;
};

}  // namespace engine
