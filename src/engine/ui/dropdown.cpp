/*
 * Keeps a chosen index and shows its text in the caption. A tap builds a temporary list of row
 * objects, which fold destroys after a choice, a tap elsewhere, new options or disabling.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace engine {

Dropdown::Dropdown(Label& caption, RowTemplate row_template)
    : caption_(caption), row_template_(std::move(row_template)) {}

void Dropdown::set_options(std::vector<std::string> options) {
    fold();
    options_ = std::move(options);
    value_ = 0;
    caption_->set_text(options_.empty() ? "" : options_.front());
}

void Dropdown::set_value(int index) {
    // An index out of range throws here, before the caption or value_ changes.
    caption_->set_text(options_.at(index));
    if (std::exchange(value_, index) != index) changed.emit(index);
}

void Dropdown::on_tap() {
    const BuildScope scope;
    // Placed under the canvas, the list escapes clips and groups that lie between the canvas and
    // the dropdown.
    list_ = object().get_above<Canvas>()->object().add_child(object().name() + "_Options");
    Widget::of(*list_).stretch();
    list_->add<Button>().clicked.connect(*this, &Dropdown::fold);

    const Rect own = Widget::of(object()).canvas_rect();
    for (int index = 0; index < std::ssize(options_); ++index) {
        // With a height of 40 and a centre at y 100, the rows lie at y 60, 20, -20.
        Object& row = list_->add_child(options_[index], own.center() - Vec2{0, own.size().y * (index + 1)});
        Widget::of(row).set_size(own.size());
        row_template_(row, options_[index], index == value_);
        row.add<Button>().clicked.connect(*this, [this, index] {
            fold();
            set_value(index);
        });
    }
}

void Dropdown::fold() {
    if (list_) list_->destroy();
}

}  // namespace engine
