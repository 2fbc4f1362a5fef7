#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/text_block.h"

namespace engine {

/// A text that stands in the world, aligned on its object's position. Its size is in art pixels.
class WorldText : public Drawable {
public:
    explicit WorldText(std::string_view text = {}, float font_size = 30, int sorting_order = 0);

    const std::string& text() const { return block_.text(); }
    void set_text(std::string_view text);
    float font_size() const { return block_.style().size; }
    void set_font_size(float size);
    const TextStyle& style() const { return block_.style(); }
    void set_style(const TextStyle& style);

    void draw(Painter& painter) const override;
    std::optional<Rect> local_bounds() const override { return block_.bounds({}); }

private:
    TextBlock block_;
};

}  // namespace engine
