/*
 * Queues raw events as they arrive; update replays them into per-frame flags, the key list and
 * calls to the router or the focused field. The loop stops after a press or a release, and the
 * rest stays queued in order for the next update. held_ marks a press that has been reported,
 * held_back_ a mouse press on the map that has not.
 */
#include "engine/ui/input.h"

#include "engine/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"
#include "engine/ui/widget.h"

namespace engine {

Input& input() {
    return app().state<Input>();
}

void Input::pointer_down(Vec2 point, PointerKind kind) {
    events_.emplace_back(Down{point, kind});
}

void Input::pointer_move(Vec2 point) {
    // Moves in a row collapse into the latest; one that precedes a press or a release stays,
    // because the order matters there.
    if (!events_.empty() && std::holds_alternative<Move>(events_.back())) events_.pop_back();
    events_.emplace_back(Move{point});
}

void Input::pointer_up(Vec2 point) {
    pointer_move(point);
    events_.emplace_back(Up{point});
}

void Input::pointer_cancel() {
    events_.emplace_back(Cancel{});
}

void Input::scroll(float notches) {
    events_.emplace_back(Wheel{notches});
}

void Input::key_down(Key key) {
    events_.emplace_back(key);
}

void Input::type(std::string utf8) {
    events_.emplace_back(std::move(utf8));
}

void Input::update() {
    pressed_ = released_ = false;
    // Kept through the frame of the release, when held_ is already false, and dropped one update
    // later.
    began_on_interface_ = began_on_interface_ && held_;
    keys_.clear();
    while (!events_.empty() && !pressed_ && !released_) {
        const Event next = std::move(events_.front());
        events_.pop_front();
        guarded("Input: ", [&] { std::visit([this](const auto& event) { handle(event); }, next); });
    }
    // A handler may have asked midway through the loop, and its answer could be stale by now.
    over_interface_.reset();
}

void Input::handle(const Down& event) {
    if (held_ || held_back_) return;
    pointer_ = event.point;
    const Ref<Widget> hit = Canvas::hit_test(pointer_);
    began_on_interface_ = bool(hit);
    held_back_ = !hit && event.kind == PointerKind::Mouse;
    pressed_ = held_ = !held_back_;
    if (focus_ && (!hit || hit->object().get_above<TextField>() != focus_)) focus_->end_editing();
    if (hit) router_.press(*hit, pointer_);
}

void Input::handle(const Move& event) {
    if (held_back_) {
        // pointer_ stays at the press point while the press is held back, so the distance is
        // measured from there.
        if (glm::distance(event.point, pointer_) > Pointer::kSlop) let_press_through(event);
        return;
    }
    pointer_ = event.point;
    if (held_) router_.move(pointer_);
}

void Input::handle(const Up& event) {
    if (held_back_) return let_press_through(event);
    if (!std::exchange(held_, false)) return;
    released_ = true;
    router_.release();
}

void Input::handle(const Cancel&) {
    held_ = held_back_ = false;
    router_.cancel();
}

void Input::handle(const Wheel& event) {
    router_.wheel(pointer_, event.notches);
}

void Input::handle(Key key) {
    // Keys that go to a field do not show up in key_pressed.
    if (focus_) return focus_->press_key(key);
    keys_.push_back(key);
}

void Input::handle(const std::string& text) {
    if (focus_) focus_->insert(text);
}

void Input::let_press_through(Event cause) {
    held_back_ = false;
    pressed_ = held_ = true;
    // For a click on the map, the up event reports the press and returns to the front of the
    // queue; pressed_ ends this update's loop, and the next update handles the same event as the
    // release.
    events_.push_front(std::move(cause));
}

bool Input::key_pressed(Key key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

bool Input::pointer_over_interface() const {
    if (!over_interface_) over_interface_ = began_on_interface_ || Canvas::hit_test(pointer_);
    return *over_interface_;
}

void Input::set_clipboard(std::string text) {
    clipboard_ = std::move(text);
    if (write_clipboard) write_clipboard(clipboard_);
}

}  // namespace engine
