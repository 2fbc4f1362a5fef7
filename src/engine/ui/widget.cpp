/*
 * Keeps a widget's size, pivot and anchors, and passes changes on to its surroundings. Sizes and
 * pivots change through `reshape`, which lets the children follow by their anchors, down through
 * the tree, and then invalidates the layouts of this object and its parent. The remaining methods
 * convert between canvas pixels and local coordinates.
 */
#include "engine/ui/widget.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

void invalidate_layout(Ref<Object> object) {
    if (const Ref<Layout> layout = object ? object->get<Layout>() : nullptr) layout->invalidate();
}

}  // namespace

Widget& Widget::of(Object& object) {
    const Ref<Widget> widget = object.get<Widget>();
    return widget ? *widget : object.add<Widget>();
}

void Widget::set_size(Vec2 size) {
    reshape(size, pivot_);
}

void Widget::resize(Vec2 size) {
    const Vec2 fixed = (anchor_min_ + anchor_max_) / 2.f;
    // Keeps the middle of the anchors in place: with pivot 0 and both anchors at 1, growing from
    // 100 to 150 moves the widget by -50, so its right edge stays.
    object().set_local_position(object().local_position() + (pivot_ - fixed) * (size - size_));
    set_size(size);
}

void Widget::set_pivot(Vec2 pivot) {
    reshape(size_, pivot);
}

void Widget::set_anchors(Vec2 min, Vec2 max) {
    // Only stored; position and size react when the parent is next reshaped.
    anchor_min_ = min;
    anchor_max_ = max;
}

void Widget::stretch(float left, float top, float right, float bottom) {
    const Rect parent = parent_rect();
    set_anchors({0, 0}, {1, 1});
    set_size(parent.size() - Vec2{left + right, top + bottom});
    place({0, 0}, parent.min + Vec2{left, bottom});
}

Rect Widget::parent_rect() const {
    const Ref<Object> parent = object().parent();
    const Ref<Widget> widget = parent ? parent->get<Widget>() : nullptr;
    return widget ? widget->rect() : Rect{};
}

Rect Widget::canvas_rect() const {
    const Rect bounds = object().world_transform().bounds(rect());
    return {Canvas::to_pixels(bounds.min), Canvas::to_pixels(bounds.max)};
}

Vec2 Widget::to_local(Vec2 canvas_point) const {
    return object().world_transform().inverse() * Canvas::from_pixels(canvas_point);
}

bool Widget::contains(Vec2 canvas_point) const {
    const Rect own = rect();
    // A widget scaled to zero has no inverse transform, so this is tested before `to_local`.
    return object().world_transform().determinant() != 0 &&
           Rect{own.min - tap_margin_, own.max + tap_margin_}.contains(to_local(canvas_point));
}

void Widget::set_ignores_layout(bool ignores) {
    ignores_layout_ = ignores;
    invalidate_layout(object().parent());
}

Vec2 Widget::anchor_point(const Rect& parent) const {
    return parent.min + parent.size() * glm::mix(anchor_min_, anchor_max_, pivot_);
}

void Widget::reshape(Vec2 size, Vec2 pivot) {
    // Also lets layouts settle, as a rebuild that keeps the size invalidates nothing.
    if (size == size_ && pivot == pivot_) return;
    // Taken before the fields change, as the children move by the difference.
    const Rect before = rect();
    size_ = size;
    pivot_ = pivot;
    for (const Object* child : object().children()) {
        if (const Ref<Widget> widget = child->get<Widget>()) widget->follow_parent(before, rect());
    }
    invalidate_layout(object());
    invalidate_layout(object().parent());
}

void Widget::follow_parent(const Rect& before, const Rect& after) {
    object().set_local_position(object().local_position() + anchor_point(after) - anchor_point(before));
    // A child anchored from 0 to 0.5 grows by 50 when its parent grows by 100; one with equal
    // anchors keeps its size.
    set_size(size_ + (after.size() - before.size()) * (anchor_max_ - anchor_min_));
}

}  // namespace engine
