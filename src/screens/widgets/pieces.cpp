/*
 * Builds the kit's texts, pictures and composite marks out of a few primitives. Each maker starts
 * from Box, adds a Label or an Image, and then chains calls that size, place, tint or animate it;
 * the composites call the simpler makers and hang more children below. Later calls in a chain
 * build on what earlier ones set, so their order often matters: a layout must exist before its
 * padding, and a text's type size must be set before its width.
 */
#include "screens/widgets/pieces.h"

namespace kit {
namespace {

using engine::TextStyle;

/// A text that does not fit shrinks to this share of its size, but never below what can be read.
constexpr float kLeastShare = 0.55f;
constexpr float kLeastType = 22;

// Reads the whole style, lets `change` edit some fields and writes it back, so chained calls keep
// what earlier ones set.
template <class Change>
Text_Node Restyle(const Text_Node& text, Change change) {
    TextStyle style = text->style();
    change(style);
    text->set_style(style);
    return text;
}

Picture_Node With_Mode(Picture_Node picture, Image::Mode mode) {
    picture->set_mode(mode);
    return picture;
}

}  // namespace

Text_Node Text_Node::Width(float width) const {
    // The height comes from the type size at this moment: at 28 it is 28 * 1.4 = 39.2. Call Type
    // first, as a later one leaves the height alone.
    return Restyle(Size(width, self()->style().size * 1.4f), [](TextStyle& style) { style.wrap = false; });
}

Text_Node Text_Node::Wrap(float width) const {
    // Size puts the label into box sizing through Adopt_Size, so the height sizing has to be set
    // after it.
    Size(width, 0)->set_sizing(Label::Sizing::Height);
    return Restyle(*this, [](TextStyle& style) { style.wrap = true; });
}

Text_Node Text_Node::Type(float size) const {
    return Restyle(*this, [size](TextStyle& style) {
        style.size = size;
        // Size 56 may shrink to 30.8. Size 34 would reach 18.7, so 22 holds instead. The outer min
        // keeps the least size from passing the size itself: 20 stays 20.
        style.min_size = std::min(size, std::max(size * kLeastShare, kLeastType));
    });
}

Text_Node Text_Node::Ink(Color color) const {
    return Restyle(Tint(color), [](TextStyle& style) { style.outline = false; });
}

Text_Node Text_Node::Align_Left() const {
    return Restyle(*this, [](TextStyle& style) { style.align = engine::TextAlign::Left; });
}

Text_Node Text_Node::Align_Right() const {
    return Restyle(*this, [](TextStyle& style) { style.align = engine::TextAlign::Right; });
}

Text_Node Text_Node::Align_Top() const {
    return Restyle(*this, [](TextStyle& style) { style.anchor = engine::TextAnchor::Top; });
}

Text_Node Text_Node::No_Tags() const {
    return Restyle(*this, [](TextStyle& style) { style.tags = false; });
}

Text_Node Text(Object& parent, std::string name, Words words, float size) {
    const Text_Node text = Text_Node(Box(parent, std::move(name)).object().add<Label>()).Type(size);
    Set_Words(*text, std::move(words));
    text->set_sizing(Label::Sizing::Text);
    return text;
}

Picture_Node Picture(Object& parent, std::string name, Art art) {
    Image& image = Box(parent, std::move(name)).object().add<Image>(art);
    image.set_native_size();
    return Picture_Node(image);
}

Picture_Node Icon(Object& parent, std::string name, Art art, float side) {
    return Picture(parent, std::move(name), art).Size(side);
}

Picture_Node Dial(Object& parent, std::string name, float side, Art art) {
    // Without art of its own the dial is a plain disc, and only that disc gets the translucent ink
    // below; given art keeps its colours.
    const Picture_Node dial = Icon(parent, std::move(name), art ? art : Art("kit/disc"), side);
    dial->set_fill_method(Image::Fill::CounterClockwise);
    dial->set_fill(0);
    return art ? dial : dial.Tint(kInk.with_alpha(0.7f));
}

// Surfaces start with no size, so that one that is made a row or a column fits its content.

Picture_Node Card(Object& parent, std::string name) {
    return Icon(parent, std::move(name), "kit/card", 0);
}

Picture_Node Plate(Object& parent, std::string name, Hue hue) {
    return Icon(parent, std::move(name), Hued_Sprite("plate", hue), 0);
}

Picture_Node Inset(Object& parent, std::string name, Color color) {
    return Icon(parent, std::move(name), "kit/rounded", 0).Tint(color);
}

Picture_Node Capsule(Object& parent, std::string name, Color color) {
    return With_Mode(Icon(parent, std::move(name), "kit/capsule", 0), Image::Mode::Capsule).Tint(color);
}

Picture_Node Solid(Object& parent, std::string name, Color color) {
    return With_Mode(Picture(parent, std::move(name)), Image::Mode::Solid).Tint(color);
}

Picture_Node Highlight(Object& parent, std::string name) {
    // The negative margin puts the rim 8 outside each edge of the parent. Loose keeps it from
    // taking a place in a parent that is a row or a column.
    return Picture(parent, std::move(name), "kit/highlight").Fill(-8).Loose();
}

Picture_Node Glow(Object& parent, std::string name, float side, Color color) {
    return Icon(parent, std::move(name), "controls/glow", side).Tint(color).Loose();
}

Picture_Node Rays(Object& parent, std::string name, float side, Color color) {
    return Icon(parent, std::move(name), "controls/rays", side).Tint(color).Loose().Animate(Motion::Spin);
}

Picture_Node Red_Dot(Object& parent, std::string name) {
    // Negative insets overhang: the dot ends 10 to the right of the parent's corner and 10 above
    // it.
    return Icon(parent, std::move(name), "icons/alert", 56).Top_Right(-10, -10).Loose().Animate(Motion::Pulse);
}

Box_Node Hand(Object& parent, std::string name) {
    const Box_Node hand = Box(parent, std::move(name)).Loose();
    // The tilt sits on an inner node, so that a caller can rotate the returned hand without
    // overwriting it. The picture is offset within the tilted node, which leaves the hand's origin
    // as the pivot.
    const Box_Node wrist = Box(hand, "Wrist").Rotate(-55);
    Picture(wrist, "Picture", "controls/hand").At(72, -18).Animate(Motion::Poke);
    return hand;
}

Captioned_Node Chip(Object& parent, std::string name, Words words, Color color) {
    // The width of 0 lets the row fit the caption while the height stays 42. Padding edits the
    // layout's settings, so it must follow Row.
    const Picture_Node back = Capsule(parent, std::move(name), color).Size(0, 42).Row(6).Padding(16, 0);
    return {back, Text(back, "Caption", std::move(words), kSmallType).Ink(kWhite)};
}

Captioned_Node Ribbon(Object& parent, std::string name, Words words) {
    const Picture_Node ribbon = With_Mode(Picture(parent, std::move(name), "kit/ribbon"), Image::Mode::Capsule);
    // Width is called only to turn wrapping off; Fill then replaces the size. On a ribbon of 680
    // by 150 the caption gets 480 by 84.
    return {ribbon, Text(ribbon, "Caption", std::move(words), kTitleType).Width(0).Fill(100, 20, 100, 46)};
}

Captioned_Node Toast(Object& parent, std::string name, Words words) {
    const Picture_Node back = Plate(parent, std::move(name)).Column(0).Padding(36, 34).Hidden().Animate(Motion::Toast);
    // Replaces the margin of -8 that Highlight set, for a tighter rim.
    Highlight(back, "Rim").Fill(-3);
    return {back, Text(back, "Caption", std::move(words), kCounterType).Wrap(800)};
}

Stars_Node Stars(Object& parent, std::string name, int count, float side) {
    // The row has no size of its own and no spacing, so it fits its stars: three of side 48 make
    // it 144 wide.
    Stars_Node row(Box(parent, std::move(name)).Row(0).widget());
    for (int i = 0; i < count; ++i) row.stars.push_back(Icon(row, "Star", "icons/star-empty", side));
    return row;
}

void Light_Stars(std::span<const Ref<Image>> stars, int lit) {
    for (const Ref<Image>& star : stars) {
        // `lit` drops by one per star. With 2 lit of three, the tests see 2, 1 and 0: yellow,
        // yellow, empty. Zero or less empties them all, and a number above the count lights them
        // all.
        star->set_sprite(engine::sprite(lit-- > 0 ? "icons/star-yellow" : "icons/star-empty"));
    }
}

}  // namespace kit
