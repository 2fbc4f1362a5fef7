/*
 * Builds the layers a screen stands on: the canvas-sized root, the dimmer, the tap catcher and the
 * panel. A popup stacks a dimmer and a panel on a screen, then gives the screen's animator an
 * "Open" and a "Close" state that start the states of the same names on both. Those names must
 * therefore match the ones given to the dimmer's and panel's own motions.
 */
#include "screens/widgets/frames.h"

#include "engine/graphics/painter.h"
#include "foundation/components/ipad_area.h"

namespace kit {
namespace {

using engine::kCanvasSize;

/// A state of the whole popup: the dimmer and the panel each play their own of that name.
void Define_Popup_State(Animator& popup, const char* state, Animator& dimmer, Animator& panel, Group& panel_group,
                        bool takes_taps) {
    // Returns an empty tween because the children do the moving. The lambda keeps the bare `state`
    // pointer and references to the parts, so pass a string literal and parts that live as long as
    // the popup.
    popup.define(state, [&dimmer, &panel, &panel_group, state, takes_taps](Animator&) {
        dimmer.play(state);
        panel.play(state);
        panel_group.set_takes_taps(takes_taps);
        return Tween();
    });
}

}  // namespace

Box_Node Screen(Object& object, std::string name, Art backdrop) {
    object.set_name(std::move(name));
    // A screen made while the window is taller than the canvas starts as tall as it.
    const engine::Rect parent = engine::Widget::of(object).parent_rect();
    // A parent without a size yet cannot be filled, so the screen starts at the canvas size and
    // grows with the parent later.
    const Box_Node screen =
        parent.is_empty() ? Edit(object).Size(kCanvasSize.x, kCanvasSize.y).Grows_With_Parent() : Edit(object).Fill();
    if (backdrop) Picture(screen, "Backdrop", backdrop).Fill().Blocks_Taps()->set_mode(Image::Mode::Stretch);
    return screen;
}

Picture_Node Dimmer(Object& parent, float darkness) {
    const Picture_Node dimmer = Solid(parent, "Dimmer", Color::rgb(0x120A24, darkness));
    // Added directly and not through Make_Pressable, so the dimmer takes taps without sinking
    // under the finger.
    dimmer.object().add<engine::Button>();
    return dimmer.Size(kCanvasSize.x, kCanvasSize.y)
        .Grows_With_Parent()
        .Animate(Motion::Fade_In, "Open")
        .Animate(Motion::Fade_Out, "Close");
}

Box_Node Tap_Catcher(Object& parent, std::string name) {
    const Box_Node catcher = Box(parent, std::move(name)).Size(kCanvasSize.x, kCanvasSize.y).Grows_With_Parent();
    catcher.object().add<engine::Button>();
    return catcher;
}

Picture_Node Panel(Object& parent, std::string name) {
    // The size of 0 is a placeholder: Popup sets the real one straight after.
    return Icon(parent, std::move(name), "kit/panel", 0).Blocks_Taps();
}

Popup_Parts Popup(Object& object, std::string name, Words title, Vec2 size) {
    const Box_Node screen = Screen(object, std::move(name));
    const Picture_Node dimmer = Dimmer(screen);
    const Picture_Node panel =
        Panel(screen, "Panel").Size(size.x, size.y).Animate(Motion::Open, "Open").Animate(Motion::Close, "Close");
    panel.object().add<IPadArea>();
    const Box_Node body = Box(panel, "Body").Fill(50, 106, 50, 64);
    // The ribbon shrinks on narrow popups and never grows: a width of 680 gives 510 / 680 = 0.75,
    // and from 850 up it stays at 1.
    const Captioned_Node ribbon =
        Ribbon(panel, "Title", std::move(title)).Top(-58).Scale(std::min((size.x - 170) / 680, 1.f));

    Animator& animator = screen.animator();
    Define_Popup_State(animator, "Open", dimmer.animator(), panel.animator(), panel.group(), true);
    // A closing panel stops taking taps at once, so nothing on it can be pressed while it fades.
    Define_Popup_State(animator, "Close", dimmer.animator(), panel.animator(), panel.group(), false);
    return {dimmer, panel, body, ribbon, Close_Button(panel), animator.set_entry("Open")};
}

}  // namespace kit
