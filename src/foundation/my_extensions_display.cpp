// The helpers that touch texts, widgets and particles.
#include <fmt/format.h>

#include "engine/graphics/particles.h"
#include "engine/graphics/world_text.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "foundation/my_extensions.h"

namespace MyExtensions {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
// Used as the modulus of the hours field, which is how whole days drop out.
constexpr int kDay = 24 * kHour;

// A countdown past its end shows zeros, not a minus sign in every field.
std::string With_Hours(int seconds) {
    seconds = std::max(seconds, 0);
    // Each field takes the remainder of the next larger unit, then divides by its own: 90061
    // seconds, a day and 01:01:01, shows as "01:01:01".
    return fmt::format("{:02}:{:02}:{:02}", seconds % kDay / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string Countdown(int seconds) {
    seconds = std::max(seconds, 0);
    // The switch comes at exactly an hour: 3599 gives "59:59" and 3600 gives "01:00:00".
    return seconds >= kHour ? With_Hours(seconds) : fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

std::string Highlighted(std::string_view caption, std::string_view time) {
    // The tags colour and embolden the time alone. The caption is put in front with no space
    // between, so it must bring its own.
    return fmt::format("{}<color=#FFFF00><b>{}</b></color> ", caption, time);
}

// Puts one edge at `offset` from its anchor, and leaves the other three where they are.
void Move_Edge(Ref<Widget> widget, Vec2 engine::Rect::*corner, int axis, float offset) {
    if (!widget) return;
    const engine::Rect parent = widget->parent_rect();
    // The anchors are fractions of the parent's rectangle. They are turned into positions in the
    // parent's space, so that they can be compared with the widget's edges.
    const engine::Rect anchors{parent.min + widget->anchor_min() * parent.size(),
                               parent.min + widget->anchor_max() * parent.size()};
    const Vec2 origin = widget->object().local_position();
    // The widget's rectangle is relative to its own origin, and adding the local position brings
    // it into the parent's space as well.
    engine::Rect edges{origin + widget->rect().min, origin + widget->rect().max};
    (edges.*corner)[axis] = (anchors.*corner)[axis] + offset;
    // Changing one edge changes both the size and the position, so both are written back from the
    // edited rectangle.
    widget->set_size(edges.size());
    widget->place({0, 0}, edges.min);
}

}  // namespace

void Set_Text(Ref<Label> label, std::string_view value) {
    if (label) label->set_text(value);
}

void Set_Text(Ref<Label> label, int value) {
    // The number becomes a string first, which picks the overload for text and its check for an
    // empty Ref.
    Set_Text(label, std::to_string(value));
}

void Set_Text(Ref<WorldText> text, std::string_view value) {
    if (text && !value.empty()) text->set_text(value);
}

void Set_Text_To_Time(Ref<Label> label, int seconds) {
    Set_Text(label, Countdown(seconds));
}

void Set_Text_To_Time_Hour(Ref<Label> label, int seconds) {
    Set_Text(label, With_Hours(seconds));
}

void Set_Text_To_Time_Free_Key(Ref<Label> label, int seconds, std::string_view caption) {
    Set_Text(label, Highlighted(caption, Countdown(seconds)));
}

void Set_Text_To_Time_Hour(Ref<Label> label, int seconds, std::string_view caption) {
    Set_Text(label, Highlighted(caption, With_Hours(seconds)));
}

void SetLeft(Ref<Widget> widget, float left) {
    Move_Edge(widget, &engine::Rect::min, 0, left);
}

void SetRight(Ref<Widget> widget, float right) {
    // An inset points inward, which is the negative direction for a high edge. With the right
    // anchor at 100, an inset of 10 puts the edge at 90.
    Move_Edge(widget, &engine::Rect::max, 0, -right);
}

void SetTop(Ref<Widget> widget, float top) {
    Move_Edge(widget, &engine::Rect::max, 1, -top);
}

void SetBottom(Ref<Widget> widget, float bottom) {
    Move_Edge(widget, &engine::Rect::min, 1, bottom);
}

bool Is_Pointer_Over_UI_Object() {
    return engine::input().pointer_over_interface();
}

void PLay_Effect(Ref<Particles> effect, bool is_Active, bool is_Auto_Hide) {
    Set_Active(effect, is_Active);
    // The object is switched on before the effect plays. A call that hides it ends here and starts
    // no timer.
    if (!effect || !is_Active) return;
    effect->play();
    // The hiding goes through Set_Active, which tests the Ref again when the delay is over.
    if (is_Auto_Hide) effect->after(effect->duration(), [effect] { Set_Active(effect, false); });
}

void Play_Effect(Ref<Particles> effect) {
    if (effect) effect->play();
}

}  // namespace MyExtensions
