// Buttons. They sink under the finger and turn grey while they are not interactable; the sound is the handler's to
// play.
#pragma once

#include "screens/widgets/pieces.h"

namespace kit {

struct Button_Node : Chain<Button_Node, engine::Button> {
    /// `art` is the face, and `grey_art` takes its place while the button is not interactable.
    Button_Node(Object& parent, std::string name, Art art, Art grey_art, Words words);

    /// Shows an icon before the caption.
    Button_Node Icon(Art art, float side = 64) const;
    Button_Node Type(float size) const;
    /// Puts the icon above the caption.
    Button_Node Stacked() const;
    /// Adds a hidden second face under the caption, for a button that looks unusable but still answers.
    Picture_Node Cover(std::string name, Hue hue = Hue::Grey) const;

    Picture_Node face;
    /// The row that holds the icon and the caption and takes more of either. It shrinks to fit.
    Box_Node content;
    Picture_Node icon;
    Text_Node caption;
};

/// 340 by 126 until given a size.
Button_Node Button(Object& parent, std::string name, Words words, Hue hue = Hue::Green);
/// The caption is the price.
Button_Node Price_Button(Object& parent, std::string name, Art currency, Words price = {}, Hue hue = Hue::Green);
Button_Node Video_Button(Object& parent, std::string name, Words words);
/// A square with an icon.
Button_Node Icon_Button(Object& parent, std::string name, Art icon, Hue hue = Hue::Plum, float side = 120);
Button_Node Round_Button(Object& parent, std::string name, Art icon, Hue hue = Hue::Plum, float side = 120);
/// An icon in a brass ring with its caption below, as at the sides of the hub.
Button_Node Medallion(Object& parent, std::string name, Art icon, Words words = {}, float side = 144);
/// A picture that is its own button.
Button_Node Picture_Button(Object& parent, std::string name, Art art);
/// The red cross, on its parent's top right corner.
Button_Node Close_Button(Object& parent, std::string name = "Btn_Close");
Button_Node Back_Button(Object& parent, std::string name = "Btn_Back");

/// A tab shows `off`, and the gold `on` over it while it is the chosen one. `on` is hidden at first.
struct Tab_Node : Button_Node {
    explicit Tab_Node(const Button_Node& button);
    Picture_Node off;
    Picture_Node on;
};

Tab_Node Tab(Object& parent, std::string name, Words words, Vec2 size = {260, 108});

}  // namespace kit
