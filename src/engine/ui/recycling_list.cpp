/*
 * Shows a long list with few row objects by reusing those that have left the window. `reload`
 * turns the source's heights into spans, and `show_rows_in_sight` searches these on each scroll,
 * hides the views outside and asks the source for the ones now needed. Views pass between `shown_`
 * and `spare_`, and `take_row` hands them out.
 */
#include "engine/ui/recycling_list.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace engine {

RecyclingList::RecyclingList(ScrollView& view, std::function<void(Object&)> row_template)
    : view_(view), row_template_(std::move(row_template)) {}

void RecyclingList::on_create() {
    view_->scrolled.connect(*this, &RecyclingList::show_rows_in_sight);
}

void RecyclingList::set_spacing(float spacing, float padding) {
    spacing_ = spacing;
    padding_ = padding;
}

void RecyclingList::reload() {
    // The empty range hides every view, so that all rows are filled anew.
    recycle_outside(0, 0);
    rows_.resize(source_.row_count ? source_.row_count() : 0);
    float top = padding_;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        // With padding 10, spacing 5 and heights of 100, the spans are 10 to 110 and 115 to 215,
        // and the content is 225 long.
        rows_[row] = {top, top + source_.row_height(static_cast<int>(row))};
        top = rows_[row].bottom + spacing_;
    }
    Widget& content = view_->content();
    content.set_size({content.size().x, rows_.empty() ? 0 : rows_.back().bottom + padding_});
    set_scroll_position(view_->offset());
}

void RecyclingList::jump_to(int row) {
    if (rows_.empty()) return;
    set_scroll_position(rows_[std::clamp(row, 0, static_cast<int>(rows_.size()) - 1)].top - padding_);
}

void RecyclingList::set_scroll_position(float offset) {
    view_->set_offset(offset);
    // Called directly because `scrolled` comes only if the offset changed, which a reload need not
    // do.
    show_rows_in_sight();
}

Object& RecyclingList::take_row() {
    if (!spare_.empty()) {
        Object& row = *spare_.back();
        spare_.pop_back();
        row.set_active(true);
        return row;
    }
    const auto build = [this](Object& row) -> Object& {
        Widget& widget = Widget::of(row);
        widget.set_anchor({0.5f, 1});
        // The first row's height serves until `show_rows_in_sight` sets the right one.
        widget.set_size({view_->content().size().x, rows_.empty() ? 0 : rows_[0].bottom - rows_[0].top});
        row_template_(row);
        return row;
    };
    return spawn(build, view_->content().object());
}

void RecyclingList::show_rows_in_sight() {
    const float top = view_->offset();
    const float bottom = top + view_->view_length();
    // Rows that merely touch an edge are left out: a window from 110 to 215 over the spans 10 to
    // 110 and 115 to 215 shows only the second.
    const auto first = static_cast<int>(std::ranges::upper_bound(rows_, top, {}, &Span::bottom) - rows_.begin());
    const auto end = static_cast<int>(std::ranges::lower_bound(rows_, bottom, {}, &Span::top) - rows_.begin());
    // Done before new rows are fetched, so they can take the views freed here.
    recycle_outside(first, end);
    for (int row = first; row < end; ++row) {
        if (std::ranges::find(shown_, row, &Shown::row) != shown_.end()) continue;
        const Span span = rows_.at(row);
        Widget& widget = Widget::of(source_.row_view(row));
        widget.set_size({widget.size().x, span.bottom - span.top});
        widget.place({0.5f, 1}, {0, -span.top});
        shown_.push_back({row, widget.object()});
    }
}

void RecyclingList::recycle_outside(int first, int end) {
    std::erase_if(shown_, [&](const Shown& shown) {
        if (shown.row >= first && shown.row < end) return false;
        shown.view->set_active(false);
        spare_.push_back(shown.view);
        return true;
    });
}

}  // namespace engine
