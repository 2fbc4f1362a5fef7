/*
 * Keeps a text block in step with its widget: block sets the room before the text is measured or
 * drawn, and fit_widget resizes the widget from the result after a change of text, style or
 * sizing.
 */
#include "engine/ui/label.h"

namespace engine {

void Label::set_text(std::string_view utf8) {
    if (utf8 == text()) return;
    block_.set_text(utf8);
    fit_widget();
}

void Label::set_style(const TextStyle& style) {
    block_.set_style(style);
    fit_widget();
}

void Label::set_sizing(Sizing sizing) {
    sizing_ = sizing;
    fit_widget();
}

void Label::draw(Painter& painter) const {
    if (!text().empty() && alpha() > 0) block().draw(painter, widget().rect(), color());
}

const TextBlock& Label::block() const {
    const Vec2 size = widget().size();
    // Set again at each use, since the widget may have been resized in between.
    block_.set_box({sizing_ == Sizing::Text ? TextBlock::kUnbounded : size.x,
                    sizing_ == Sizing::Box ? size.y : TextBlock::kUnbounded});
    return block_;
}

void Label::fit_widget() {
    if (sizing_ == Sizing::Box) return;
    const Vec2 needed = block().size();
    widget().resize({sizing_ == Sizing::Text ? needed.x : widget().size().x, needed.y});
}

}  // namespace engine
