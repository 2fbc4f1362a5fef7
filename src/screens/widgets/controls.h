// Bars, counters, scrolling areas, the name field and the joystick.
#pragma once

#include "engine/ui/joystick.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "screens/widgets/buttons.h"

namespace kit {

/// Converts to the image of its fill: `set_fill` takes 0 to 1.
struct Bar_Node : Chain<Bar_Node, Image> {
    Bar_Node(Object& track, Picture_Node fill_picture, Text_Node text)
        : Chain(track, *fill_picture), fill(fill_picture), caption(text) {}
    /// Adds a slider that drives the fill.
    Slider& slider() const { return object().add<Slider>(*fill); }

    Picture_Node fill;
    Text_Node caption;
};

/// Full at first.
Bar_Node Bar(Object& parent, std::string name, Vec2 size, Hue hue = Hue::Green);

/// Converts to the label of its amount.
struct Counter_Node : Chain<Counter_Node, Label> {
    Counter_Node(Object& pill, Picture_Node picture, Text_Node text)
        : Chain(pill, *text), icon(picture), amount(text) {}
    /// Adds the green plus at the right end. It is only a picture: give the whole counter `On_Click`.
    Counter_Node Plus() const;

    Picture_Node icon;
    Text_Node amount;
};

/// A pill, 76 high, with a currency over its left end.
Counter_Node Counter(Object& parent, std::string name, Art icon, float width = 290);

struct Scroll_Node : Chain<Scroll_Node, ScrollView> {
    explicit Scroll_Node(ScrollView& view) : Chain(view), content(view.content()) {}
    /// The parent of what scrolls. Make it a column or a grid, or give it a length.
    Box_Node content;
};

/// Covers its parent until given a size and a place.
Scroll_Node Scroll(Object& parent, std::string name, ScrollView::Axis axis = ScrollView::Axis::Vertical);
Node_Of<engine::RecyclingList> List(Object& parent, std::string name, std::function<void(Object&)> row_template);

/// A white box to type a line in, 96 high.
Node_Of<engine::TextField> Field(Object& parent, std::string name, float width, int max_characters);
/// Takes presses all over its parent, and rests near the bottom.
Node_Of<engine::Joystick> Joystick(Object& parent, std::string name);

}  // namespace kit
