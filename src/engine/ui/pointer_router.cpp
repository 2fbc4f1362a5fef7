/*
 * Turns a press, its moves and its release into calls on the handlers of one target object.
 * `press` picks the target, an ancestor may take it over then or during a later `move`, and
 * `release` ends the press before it reports a tap. Without a `target_`, `move` and `release` do
 * nothing. The wheel uses none of this state.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

/// Asks the running handlers of `object` in turn until one answers true. A handler may add components meanwhile.
template <class Ask>
bool any_handler(Ref<Object> object, Ask ask) {
    // Looks the list up by index on each round, as an iterator might not survive a component being
    // added.
    for (std::size_t i = 0; object && i < object->components().size(); ++i) {
        auto* handler = dynamic_cast<PointerHandler*>(object->components()[i].get());
        if (handler && handler->running() && ask(*handler)) return true;
    }
    return false;
}

template <class... Args>
void tell(Ref<Object> object, void (PointerHandler::*notice)(const Args&...), const Args&... args) {
    // Answers false so that `any_handler` goes on to every running handler.
    any_handler(object, [&](PointerHandler& handler) {
        (handler.*notice)(args...);
        return false;
    });
}

/// The nearest object at or above `object` with a handler that answers true.
template <class Ask>
Ref<Object> nearest(Ref<Object> object, Ask ask) {
    while (object && !any_handler(object, ask)) object = object->parent();
    return object;
}

}  // namespace

Ref<Object> PointerRouter::target_of(Widget& hit) {
    return nearest(hit.object(), [](PointerHandler&) { return true; });
}

void PointerRouter::press(Widget& hit, Vec2 point) {
    pointer_ = {.origin = point, .position = point};
    hit_ = hit;
    target_ = target_of(hit);
    // Asked before the first `on_press`, so a button in a fast-moving scroll view never hears of a
    // press that stops it.
    const Ref<Object> thief = find_thief();
    begin_on(thief ? thief : target_);
}

void PointerRouter::move(Vec2 point) {
    if (!target_ || point == pointer_.position) return;
    pointer_.position = point;
    pointer_.dragging = pointer_.dragging || glm::distance(point, pointer_.origin) > Pointer::kSlop;
    // The old target gets its release first; the thief then gets `on_press` and, further down,
    // `on_drag` in the same move.
    if (const Ref<Object> thief = find_thief()) {
        cancel();
        begin_on(thief);
    }
    tell(target_, &PointerHandler::on_drag, pointer_);
}

void PointerRouter::release() {
    const Ref<Object> target = target_;
    if (!target) return;
    // A button shrinks under the finger, which must not lose it a tap that never moved.
    const Ref<Widget> under = Canvas::hit_test(pointer_.position, pointer_.dragging ? nullptr : hit_);
    // A press that a scroll view took over and that ends on a button inside it finds the button
    // here, so neither is tapped.
    const bool tapped = under && target_of(*under) == target;
    cancel();
    if (tapped) tell(target, &PointerHandler::on_tap);
}

void PointerRouter::cancel() {
    // `target_` is emptied before the handlers run, so they already find no press in progress.
    tell(std::exchange(target_, nullptr), &PointerHandler::on_release, pointer_);
}

void PointerRouter::wheel(Vec2 point, float notches) {
    const Ref<Widget> hit = Canvas::hit_test(point);
    if (hit) nearest(hit->object(), [notches](PointerHandler& handler) { return handler.on_wheel(notches); });
}

Ref<Object> PointerRouter::find_thief() const {
    if (!target_ || any_handler(target_, [](PointerHandler& handler) { return handler.keeps_press(); })) return {};
    // Starts at the parent, so a target cannot steal from itself and the nearest willing ancestor
    // wins.
    return nearest(target_->parent(), [this](PointerHandler& handler) { return handler.steals(pointer_); });
}

void PointerRouter::begin_on(Ref<Object> target) {
    target_ = target;
    tell(target_, &PointerHandler::on_press, pointer_);
}

}  // namespace engine
