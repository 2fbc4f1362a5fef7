// Texts, pictures, surfaces and small marks. None of them blocks taps.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/widgets/node.h"
#include "screens/widgets/words.h"

namespace kit {

/// A text is as large as what it says until it is given a size, a width or a wrap.
struct Text_Node : Chain<Text_Node, Label> {
    using Chain::Chain;

    /// One line that shrinks to fit. With `Size` or `Fill` instead, it wraps first and then shrinks.
    Text_Node Width(float width) const;
    /// As many lines as it needs.
    Text_Node Wrap(float width) const;
    Text_Node Type(float size) const;
    /// Without the outline, for paper.
    Text_Node Ink(Color color = kInk) const;
    Text_Node Align_Left() const;
    Text_Node Align_Right() const;
    Text_Node Align_Top() const;
    /// For what the player typed.
    Text_Node No_Tags() const;
};

/// White, with an ink outline.
Text_Node Text(Object& parent, std::string name, Words words = {}, float size = kBodyType);

/// A sprite, or its name; an empty name stands for a picture that is set later.
struct Art : Sprite {
    Art(Sprite sprite = {}) : Sprite(sprite) {}
    Art(const char* name) : Sprite(*name ? engine::sprite(name) : Sprite()) {}
    Art(const std::string& name) : Art(name.c_str()) {}
};

using Picture_Node = Node_Of<Image>;

/// At its native size; given another, it keeps its shape unless it is a nine-slice.
Picture_Node Picture(Object& parent, std::string name, Art art = {});
Picture_Node Icon(Object& parent, std::string name, Art art, float side);
/// A picture that a radial wipe uncovers with `set_fill`; by default, the shade over a round button that is cooling
/// down.
Picture_Node Dial(Object& parent, std::string name, float side, Art art = {});

/// A white card, for paper.
Picture_Node Card(Object& parent, std::string name);
/// A shaded, outlined tile.
Picture_Node Plate(Object& parent, std::string name, Hue hue = Hue::Plum);
/// A flat rounded rectangle: a row or a well. On dark grounds, use `kNight`.
Picture_Node Inset(Object& parent, std::string name, Color color = kSand);
/// Flat, with fully round ends.
Picture_Node Capsule(Object& parent, std::string name, Color color = kNight);
Picture_Node Solid(Object& parent, std::string name, Color color);
/// The gold rim of what is selected, round its parent.
Picture_Node Highlight(Object& parent, std::string name);
Picture_Node Glow(Object& parent, std::string name, float side, Color color = kGold);
/// Slowly turning light, for behind a reward.
Picture_Node Rays(Object& parent, std::string name, float side, Color color = kGold);

/// The pulsing "!" on its parent's top right corner.
Picture_Node Red_Dot(Object& parent, std::string name = "Red_Dot");
/// The tutorial's hand. Its origin is the fingertip, and it points up and to the left until it is rotated.
Box_Node Hand(Object& parent, std::string name = "Hand");

/// A backing with a text on it. It converts to the text's label.
struct Captioned_Node : Chain<Captioned_Node, Label> {
    Captioned_Node(Object& object, Text_Node text) : Chain(object, *text), caption(text) {}
    Text_Node caption;
};

/// A small capsule that fits its text, like "Lv 3".
Captioned_Node Chip(Object& parent, std::string name, Words words = {}, Color color = kInk);
/// The red title banner, 680 by 150; it may be made wider, or scaled.
Captioned_Node Ribbon(Object& parent, std::string name, Words words);
/// A passing message, hidden at first. It plays when shown, and on its animator's "Play".
Captioned_Node Toast(Object& parent, std::string name, Words words = {});

struct Stars_Node : Chain<Stars_Node, Widget> {
    using Chain::Chain;
    std::vector<Ref<Image>> stars;
};

/// A row of empty stars.
Stars_Node Stars(Object& parent, std::string name, int count, float side = 48);
/// Lights the first `lit` stars and empties the rest.
void Light_Stars(std::span<const Ref<Image>> stars, int lit);

}  // namespace kit
