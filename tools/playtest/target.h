// Finding things on the screen as a player would. A target is one of:
//
//     "Play"              a visible text, whole and without its tags; * stands for any run of characters
//     Btn_Close           the name of a visible object, or else a text
//     UI_Shop/Btn_Close   each step anywhere below the one before; the last may be a "text"
//     120,-300            a point of the canvas
//
// A widget is visible when it is active, not faded out and at least partly within the screen and its clips, whatever
// lies over it. An object of the map is visible when it is active.
#pragma once

#include <charconv>
#include <optional>

#include "foundation/prelude.h"

// The visible objects that a target names, in tree order.
std::vector<Ref<Object>> Find_Targets(std::string_view target);

// A point at which a tap reaches the target through the real hit test. A widget of no size, such as the tutorial's
// hand, is tapped where it points.
std::optional<Vec2> Find_Tap_Point(std::string_view target);
std::optional<Vec2> Find_Tap_Point(Object& object);
std::string Explain_Untappable(std::string_view target);

struct Tappable {
    Ref<Object> object;
    Vec2 point;
};
// Every button, field and stick that a tap can reach now.
std::vector<Tappable> Find_Tappables();
std::vector<Ref<Label>> Find_Visible_Labels();

// The names from below the root down to the object.
std::string Path_Of(const Object& object);
// The scene, its visible texts and its tappable objects, as one line of JSON.
std::string Describe_Screen();

// Both read the whole of `text`, or nothing.
template <class Number>
std::optional<Number> Parse_Number(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}
std::optional<Vec2> Parse_Point(std::string_view text);
