/*
 * Passes text and style to a text block, reporting changed bounds after each setter, and draws the
 * block in its object's space, undoing any mirroring first.
 */
#include "engine/graphics/world_text.h"

#include "engine/graphics/painter.h"

namespace engine {

WorldText::WorldText(std::string_view text, float font_size, int sorting_order) {
    block_.set_text(text);
    block_.set_style({.size = font_size});
    set_sorting_order(sorting_order);
}

void WorldText::set_text(std::string_view text) {
    block_.set_text(text);
    bounds_changed();
}

void WorldText::set_font_size(float size) {
    TextStyle resized = style();
    resized.size = size;
    set_style(resized);
}

void WorldText::set_style(const TextStyle& style) {
    block_.set_style(style);
    bounds_changed();
}

void WorldText::draw(Painter& painter) const {
    // A name over a figure that has turned round is not written backwards.
    const Painter::Scope scope(painter);
    if (painter.transform().determinant() < 0)
        painter.set_transform(painter.transform() * Affine::from({}, 0, {-1, 1}));
    // The block's own box stays unbounded, so lines break only at newlines; the empty one given
    // here merely sets the point to align on.
    block_.draw(painter, {}, color());
}

}  // namespace engine
