/*
 * Moves a content widget inside a clipping viewport by drag, wheel and its own momentum. The
 * content's local position is the only record of the offset. While the view is held,
 * `on_late_update` derives the speed from that position; otherwise `coast` turns the speed back
 * into movement.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float kStep = Clock::kRealDelta;
// The shares of its speed that the content keeps from one frame to the next.
constexpr float kFlingGlide = 0.95f;
constexpr float kWheelGlide = 0.8f;
constexpr float kBeyondEndGlide = 0.6f;
/// The share of the way back to an end that is covered in a frame.
constexpr float kSpring = 0.2f;
/// The share of a drag beyond an end that the content follows.
constexpr float kStretch = 0.35f;
constexpr float kPixelsPerNotch = 180;
constexpr float kRestSpeed = 8;
/// Above this speed a press only stops the content, and taps nothing in it.
constexpr float kCatchSpeed = 400;

}  // namespace

ScrollView& ScrollView::build(Object& object, Axis axis) {
    const bool vertical = axis == Axis::Vertical;
    const Vec2 start = vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
    // Called for its effect: the viewport's `stretch` needs a widget on its parent to take its
    // size from.
    Widget::of(object);

    Widget& viewport = Widget::of(object.add_child("Viewport"));
    viewport.set_pivot(start);
    viewport.stretch();
    viewport.object().add<Clip>();

    Widget& content = Widget::of(viewport.object().add_child("Content"));
    content.set_pivot(start);
    content.set_anchors(vertical ? Vec2{0, 1} : Vec2{0, 0}, vertical ? Vec2{1, 1} : Vec2{0, 1});
    content.set_size(viewport.size() * (vertical ? Vec2{1, 0} : Vec2{0, 1}));
    return object.add<ScrollView>(content, axis);
}

ScrollView::ScrollView(Widget& content, Axis axis) : content_(content), axis_(axis) {}

float ScrollView::view_length() const {
    return std::abs(glm::dot(content_->parent_rect().size(), direction()));
}

float ScrollView::offset() const {
    return glm::dot(content_->object().local_position(), direction());
}

float ScrollView::max_offset() const {
    // A queued layout may still change the content's size, and the ends depend on it.
    Layout::settle_all();
    return std::max(std::abs(glm::dot(content_->size(), direction())) - view_length(), 0.f);
}

void ScrollView::set_offset(float offset) {
    stop();
    move_to(offset - overshoot(offset));
}

void ScrollView::center_on(const Widget& widget) {
    Layout::settle_all();
    const Vec2 middle = content_->to_local(widget.canvas_rect().center());
    // A widget whose middle lies 700 from the start, in a window of 400, gives an offset of 700 -
    // 200 = 500.
    set_offset(-glm::dot(middle, direction()) - view_length() / 2);
}

void ScrollView::move_to(float offset) {
    content_->object().set_local_position(direction() * offset);
}

float ScrollView::along_axis(Vec2 canvas_point) const {
    return glm::dot(Widget::of(object()).to_local(canvas_point), direction());
}

bool ScrollView::steals(const Pointer& pointer) const {
    // A press that has not moved is taken only to catch a fast fling; movement by the wheel leaves
    // buttons usable.
    if (!pointer.dragging) return !wheeled_ && std::abs(speed_) > kCatchSpeed;
    return std::abs(along_axis(pointer.position) - along_axis(pointer.origin)) > Pointer::kSlop;
}

void ScrollView::on_press(const Pointer& pointer) {
    held_ = true;
    wheeled_ = false;
    stop();
    // Undoes the stretch of `on_drag`, so the content does not jump when caught beyond an end: 35
    // beyond counts as 100, which `on_drag` turns back into 35.
    grip_ = offset() + overshoot(offset()) * (1 / kStretch - 1) - along_axis(pointer.position);
}

void ScrollView::on_drag(const Pointer& pointer) {
    if (!held_) return;
    const float wanted = grip_ + along_axis(pointer.position);
    move_to(wanted - overshoot(wanted) * (1 - kStretch));
}

bool ScrollView::on_wheel(float notches) {
    if (held_) return true;
    wheeled_ = true;
    // The speeds of the following frames form a geometric series, so a notch moves the content
    // about 180 in all: 36, then 28.8, and so on.
    speed_ -= notches * kPixelsPerNotch * (1 - kWheelGlide) / kStep;
    return true;
}

void ScrollView::on_late_update() {
    if (held_) {
        // A pointer that rests before letting go loses 40% of the speed each frame, so no fling
        // follows.
        speed_ = std::lerp(speed_, (offset() - last_offset_) / kStep, 0.4f);
    } else {
        coast();
    }
    if (std::exchange(last_offset_, offset()) != offset()) scrolled.emit();
}

void ScrollView::coast() {
    // Goes on even at rest, since content beyond an end must still spring back.
    if (std::abs(speed_) < kRestSpeed) stop();
    const float next = offset() + speed_ * kStep;
    const float beyond = overshoot(next);
    if (beyond == 0) {
        if (speed_ != 0) move_to(next);
        speed_ *= wheeled_ ? kWheelGlide : kFlingGlide;
    } else if (wheeled_ || std::abs(beyond) < 0.5f) {
        // Clamps to the end and stops, which also closes the last half pixel of a spring.
        set_offset(next);
    } else {
        move_to(next - beyond * kSpring);
        speed_ *= kBeyondEndGlide;
    }
}

void ScrollView::on_disable() {
    // A disabled handler gets no `on_release`, so the hold is dropped here.
    held_ = false;
    stop();
}

}  // namespace engine
