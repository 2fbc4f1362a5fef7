// What a panel starts from: a whole screen, or a popup over a dimmed one.
#pragma once

#include "screens/widgets/buttons.h"

namespace kit {

/// Names a panel's object and makes it as large as the canvas. With a backdrop it hides what is behind it and blocks
/// taps; without one it does neither.
Box_Node Screen(Object& object, std::string name, Art backdrop = {});

/// Darkens the whole canvas, fading in, and swallows taps. `On_Click` hears them.
Picture_Node Dimmer(Object& parent, float darkness = 0.72f);
/// Swallows taps all over the canvas, unseen. `On_Click` hears them.
Box_Node Tap_Catcher(Object& parent, std::string name = "Backdrop");

/// The sheet of paper in its wooden frame. It blocks taps.
Picture_Node Panel(Object& parent, std::string name);

struct Popup_Parts {
    Picture_Node dimmer;
    /// Move this to move the popup.
    Picture_Node panel;
    /// The paper below the ribbon: 100 narrower and 170 lower than the panel. Put the content here.
    Box_Node body;
    Captioned_Node title;
    /// Does nothing until given `On_Click`.
    Button_Node close;
    /// Plays "Open" whenever the popup is shown, and has a "Close".
    Animator& animator;
};

/// Makes a panel's object a popup. `size` is the panel's; 960 is about the widest that leaves room for the close
/// button.
Popup_Parts Popup(Object& object, std::string name, Words title, Vec2 size);

}  // namespace kit
