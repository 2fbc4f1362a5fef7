/*
 * Assembles the bars, counters, scrolling areas, text field and joystick out of plain pictures,
 * boxes and texts. Each function first builds the visible parts as children of one root, then
 * returns a node that wraps either those parts or the engine component added to the root. That
 * component receives references to the parts it drives, so they must exist before it is added.
 */
#include "screens/widgets/controls.h"

namespace kit {

Bar_Node Bar(Object& parent, std::string name, Vec2 size, Hue hue) {
    const Picture_Node track = Picture(parent, std::move(name), "kit/track").Size(size.x, size.y);
    // The inset follows the height: a bar 50 high leaves 7 of track on each side of the fill.
    const Picture_Node fill = Picture(track, "Fill", Hued_Sprite("fill", hue)).Fill(size.y * 0.14f);
    track->set_mode(Image::Mode::Capsule);
    fill->set_mode(Image::Mode::Capsule);
    // The caption scales with the bar but stays between 24 and kCounterType; a bar 30 high would
    // give 18.6 and so gets 24.
    const float type = std::clamp(size.y * 0.62f, 24.f, kCounterType);
    return {track, fill, Text(track, "Caption", {}, type)};
}

Counter_Node Counter_Node::Plus() const {
    Picture(object(), "Plus", "kit/plus").Right(4, -1);
    // Widens the right inset from 26 to 70, so that a long amount stays clear of the plus.
    amount.Fill(76, 8, 70, 8);
    return *this;
}

Counter_Node Counter(Object& parent, std::string name, Art icon, float width) {
    const Picture_Node pill = Picture(parent, std::move(name), "kit/pill").Size(width, 76);
    pill->set_mode(Image::Mode::Capsule);
    // The icon is 92 wide and starts 18 left of the pill, so it ends at 74; the amount starts just
    // after it, at 76.
    const Text_Node amount = Text(pill, "Amount", "0", kCounterType).Width(0).Fill(76, 8, 26, 8);
    return {pill, Icon(pill, "Icon", icon, 92).Left(-18), amount};
}

Scroll_Node Scroll(Object& parent, std::string name, ScrollView::Axis axis) {
    return Scroll_Node(ScrollView::build(Box(parent, std::move(name)).Fill(), axis));
}

Node_Of<engine::RecyclingList> List(Object& parent, std::string name, std::function<void(Object&)> row_template) {
    const Scroll_Node scroll = Scroll(parent, std::move(name));
    // The recycling list sits on the same object as the scroll view that it works with.
    return Node_Of<engine::RecyclingList>(scroll.object().add<engine::RecyclingList>(*scroll, std::move(row_template)));
}

Node_Of<engine::TextField> Field(Object& parent, std::string name, float width, int max_characters) {
    const Picture_Node box = Card(parent, std::move(name)).Size(width, 96);
    // The clipped window cuts off a line that outgrows the box. The caret is a child of the text,
    // so it moves along with it.
    const Box_Node window = Box(box, "Window").Fill(16, 6, 16, 14).Clipped();
    const Text_Node text = Text(window, "Text", {}, kCounterType).Ink().Align_Left().Fill(10, 0, 10, 0);
    const Picture_Node caret = Solid(text, "Caret", kBrown).Size(4, 48);
    return Node_Of<engine::TextField>(box.object().add<engine::TextField>(*text, caret, max_characters));
}

// The joystick component sits on the area that fills the parent, while the base and knob are
// pictures it is given. Its reach of 110 goes slightly past the base's radius of 100.
Node_Of<engine::Joystick> Joystick(Object& parent, std::string name) {
    constexpr float kReach = 110;
    const Box_Node area = Box(parent, std::move(name)).Fill();
    // At rest low in the middle, below the character: the rooms round the start stand to her sides, above and below,
    // and here it leaves the bed of every one of them in view.
    const Picture_Node base = Picture(area, "Base", "controls/joystick-base").Size(200).Bottom(24);
    const Picture_Node knob = Picture(base, "Knob", "controls/joystick-knob").Size(94);
    return Node_Of<engine::Joystick>(area.object().add<engine::Joystick>(base, knob, kReach));
}

}  // namespace kit
