/*
 * Collects the layouts that have gone stale and places their children in one later pass.
 * `invalidate` puts a running layout on a list in the application's state, and `settle_all`
 * empties that list through `rebuild`, which measures the children, may resize or scale its own
 * widget, and then arranges them. Resizing the widget can queue the parent's layout in turn, so a
 * change travels up the tree within the same pass.
 */
#include "engine/ui/layout.h"

#include "engine/application.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

struct LayoutQueue {
    std::vector<Ref<Layout>> stale;
    std::vector<Widget*> children;  // scratch
};

}  // namespace

void Layout::set_settings(const Settings& settings) {
    settings_ = settings;
    invalidate();
}

void Layout::invalidate() {
    // `running()` is tested first, so a layout that is switched off leaves `queued_` alone and can
    // still be queued by `on_enable`.
    if (running() && !std::exchange(queued_, true)) app().state<LayoutQueue>().stale.push_back(*this);
}

// Last first: children are enabled after their parents, and a parent needs the sizes of its children.
void Layout::settle_all() {
    std::vector<Ref<Layout>>& stale = app().state<LayoutQueue>().stale;
    while (!stale.empty()) {
        // Copied and popped before the rebuild, which may push the parent's layout onto this same
        // vector.
        const Ref<Layout> layout = stale.back();
        stale.pop_back();
        if (!layout) continue;
        if (layout->running()) layout->rebuild();
        // Cleared only now, because the resize in `rebuild` invalidates this very layout, and the
        // flag keeps it from being queued again.
        layout->queued_ = false;
    }
}

void Layout::rebuild() {
    Widget& widget = Widget::of(object());
    std::vector<Widget*>& children = app().state<LayoutQueue>().children;
    children.clear();
    // Width and height are maximized separately: children of 100x20 and 40x60 give a cell of
    // 100x60.
    Vec2 cell;
    for (const Object* child : object().children()) {
        Widget* member = child->active_self() ? child->get<Widget>().get() : nullptr;
        if (!member || member->ignores_layout()) continue;
        children.push_back(member);
        cell = glm::max(cell, member->size());
    }

    const Vec2 content = measure(children, cell);
    const Vec2 wanted = content + 2.f * settings_.padding;
    widget.resize(
        {settings_.fit_width ? wanted.x : widget.size().x, settings_.fit_height ? wanted.y : widget.size().y});
    // A widget 300 wide with 400 wanted is scaled to 0.75, and goes back to 1 once there is room.
    if (settings_.shrink && wanted.x > 0) object().set_scale(std::clamp(widget.size().x / wanted.x, 0.f, 1.f));

    const Vec2 corner = widget.rect().min + settings_.padding + (widget.size() - wanted) * settings_.align;
    arrange(children, cell, {corner, corner + content});
}

Vec2 Layout::measure(const std::vector<Widget*>& children, Vec2 cell) const {
    if (children.empty()) return {};
    const int count = static_cast<int>(children.size());
    if (settings_.kind == Kind::Grid) {
        // Rounds the rows up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows. `columns` must
        // not be 0.
        const Vec2 cells{settings_.columns, (count + settings_.columns - 1) / settings_.columns};
        // Three cells of 100 with a spacing of 10 take 3 * 110 - 10 = 320, as the last has no gap
        // after it.
        return cells * (cell + settings_.spacing) - settings_.spacing;
    }
    Vec2 total = settings_.spacing * static_cast<float>(count - 1);
    for (const Widget* child : children) total += child->size();
    return settings_.kind == Kind::Row ? Vec2{total.x, cell.y} : Vec2{cell.x, total.y};
}

void Layout::arrange(const std::vector<Widget*>& children, Vec2 cell, const Rect& block) const {
    const Vec2 align = settings_.align;
    const Vec2 across = block.min + block.size() * align;
    // Starts at the upper left, since y grows upwards.
    Vec2 pen{block.min.x, block.max.y};
    int column = 0;
    for (Widget* child : children) {
        switch (settings_.kind) {
            case Kind::Row:
                child->place({0, align.y}, {pen.x, across.y});
                pen.x += child->size().x + settings_.spacing.x;
                break;
            case Kind::Column:
                child->place({align.x, 1}, {across.x, pen.y});
                pen.y -= child->size().y + settings_.spacing.y;
                break;
            case Kind::Grid:
                child->place({0.5f, 0.5f},
                             pen + Vec2{column * (cell.x + settings_.spacing.x), 0} + Vec2{cell.x, -cell.y} / 2.f);
                column = (column + 1) % settings_.columns;
                if (column == 0) pen.y -= cell.y + settings_.spacing.y;
                break;
        }
    }
}

}  // namespace engine
