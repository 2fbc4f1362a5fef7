#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace engine {

class ScrollView;

/// A vertical scroll view of any number of rows that keeps a view only for those in sight.
///
///     list.set_source({.row_count = [this] { return Rows(); },
///                      .row_height = [](int) { return 200.f; },
///                      .row_view = [this](int row) -> Object& { return Fill(list.take_row<Row>(), row).object(); }});
class RecyclingList final : public Component {
public:
    struct Source {
        std::function<int()> row_count;
        std::function<float(int row)> row_height;
        /// Takes a view with `take_row`, fills it and returns its object.
        std::function<Object&(int row)> row_view;
    };

    /// `row_template` dresses a new row object, which is as wide as the list; the list sets its height.
    RecyclingList(ScrollView& view, std::function<void(Object&)> row_template);

    ScrollView& view() const { return *view_; }
    /// Nothing is asked of it before `reload`.
    void set_source(Source source) { source_ = std::move(source); }
    /// The gap between rows, and the room before the first and after the last. They hold from the next `reload`.
    void set_spacing(float spacing, float padding = 0);

    /// Asks the source for everything anew, keeping the scroll position where the new length allows.
    void reload();
    /// Puts a row at the top, or as near as the ends allow. A row before the first counts as the first.
    void jump_to(int row);
    void set_scroll_position(float offset);

    /// A spare row view, or a new one.
    Object& take_row();
    template <class T>
    T& take_row() {
        return *take_row().get<T>();
    }

private:
    struct Span {
        float top, bottom;  // distances from the top of the content
    };
    struct Shown {
        int row;
        Ref<Object> view;
    };

    void on_create() override;
    void show_rows_in_sight();
    void recycle_outside(int first, int end);

    Ref<ScrollView> view_;
    std::function<void(Object&)> row_template_;
    Source source_;
    float spacing_ = 0;
    float padding_ = 0;
    std::vector<Span> rows_;
    std::vector<Shown> shown_;
    std::vector<Ref<Object>> spare_;
};

}  // namespace engine
