/*
 * Builds the kit's buttons from one constructor, which lays a row with an icon and a caption over
 * a face picture. The factories choose a shape, hue and size, and then adjust that row through
 * chained calls. Icon-only buttons share a helper that centres the icon on the face above the lip.
 * Tabs are ordinary buttons whose face is replaced by two covers.
 */
#include "screens/widgets/buttons.h"

namespace kit {
namespace {

/// How much of a button's foot is lip and shadow rather than face.
constexpr float kLip = 24;

Button_Node Hued_Button(Object& parent, std::string name, std::string_view shape, Hue hue, Words words) {
    return {parent, std::move(name), Hued_Sprite(shape, hue), Hued_Sprite(shape, Hue::Grey), std::move(words)};
}

// The bottom inset of twice `lift` raises the icon's centre by `lift`. The caption leaves the row,
// so it neither shifts the icon nor stops Medallion from placing it below.
Button_Node With_Lone_Icon(const Button_Node& button, Art icon, float side, float share, float lift) {
    button.Size(side).content.Fill(0, 0, 0, 2 * lift);
    button.caption.Loose();
    return button.Icon(icon, side * share);
}

}  // namespace

// Members are built in the order the struct declares them: the icon and caption are children of
// `content`, so it must stay declared before them.
Button_Node::Button_Node(Object& parent, std::string name, Art art, Art grey_art, Words words)
    : Chain(Picture(parent, std::move(name), art).button()),
      face(*object().get<Image>()),
      content(Box(object(), "Content").Fill(26, 6, 26, kLip).Row(10)),
      icon(Picture(content, "Icon").Hidden()),
      caption(Text(content, "Caption", std::move(words), kButtonType)) {
    engine::Layout::Settings settings = content.layout().settings();
    settings.shrink = true;
    content.layout().set_settings(settings);

    Image& image = *face;
    Group& ink = content.group();
    // `other` holds whichever sprite is not showing, and each call swaps it with the face. The
    // swap does not look at `usable`, so it relies on one call per real change. With no grey art
    // the face stays and the content alone fades to 0.75.
    button().interactable_changed.connect(image, [&image, &ink, other = Sprite(grey_art)](bool usable) mutable {
        if (other) image.set_sprite(std::exchange(other, image.sprite()));
        ink.set_alpha(usable ? 1 : 0.75f);
    });
}

Button_Node Button_Node::Icon(Art art, float side) const {
    icon.Size(side)->set_sprite(art);
    // The constructor leaves the icon hidden, so setting a sprite alone would show nothing.
    icon.object().set_active(true);
    return *this;
}

Button_Node Button_Node::Type(float size) const {
    caption.Type(size);
    return *this;
}

// Changes a copy of the current settings, so the shrinking set by the constructor survives while
// the row's spacing is cleared.
Button_Node Button_Node::Stacked() const {
    engine::Layout::Settings settings = content.layout().settings();
    settings.kind = engine::Layout::Kind::Column;
    settings.spacing = {};
    content.layout().set_settings(settings);
    return *this;
}

Picture_Node Button_Node::Cover(std::string name, Hue hue) const {
    // The shape is told from the sprite: a face that is not sliced counts as round.
    const bool round = !face->sprite().is_sliced();
    const Picture_Node cover = Picture(object(), std::move(name), Hued_Sprite(round ? "round" : "button", hue));
    // Taking the content's place among the siblings puts the cover over the face but under the
    // icon and caption.
    cover.object().set_sibling_index(content.object().sibling_index());
    return cover.Fill().Hidden();
}

Button_Node Button(Object& parent, std::string name, Words words, Hue hue) {
    return Hued_Button(parent, std::move(name), "button", hue, std::move(words)).Size(340, 126);
}

Button_Node Price_Button(Object& parent, std::string name, Art currency, Words price, Hue hue) {
    return Button(parent, std::move(name), std::move(price), hue).Icon(currency);
}

Button_Node Video_Button(Object& parent, std::string name, Words words) {
    return Button(parent, std::move(name), std::move(words), Hue::Violet).Icon("icons/video", 72);
}

Button_Node Icon_Button(Object& parent, std::string name, Art icon, Hue hue, float side) {
    return With_Lone_Icon(Hued_Button(parent, std::move(name), "button", hue, {}), icon, side, 0.64f, 8);
}

// At the default side of 120 the icon is 69.6 wide and raised by 3.
Button_Node Round_Button(Object& parent, std::string name, Art icon, Hue hue, float side) {
    return With_Lone_Icon(Hued_Button(parent, std::move(name), "round", hue, {}), icon, side, 0.58f, side / 40);
}

Button_Node Medallion(Object& parent, std::string name, Art icon, Words words, float side) {
    const Button_Node button(parent, std::move(name), "kit/medallion", {}, std::move(words));
    With_Lone_Icon(button, icon, side, 0.72f, side / 40);
    // At the default side of 144 the caption is 184 wide, so it may stick out 20 on either side of
    // the ring.
    button.caption.Type(kBodyType).Width(side + 40).Bottom(-34);
    return button;
}

Button_Node Picture_Button(Object& parent, std::string name, Art art) {
    const Button_Node button(parent, std::move(name), art, {}, {});
    button.content.Fill();
    return button;
}

Button_Node Close_Button(Object& parent, std::string name) {
    return Picture_Button(parent, std::move(name), "kit/close").Top_Right(-24, -28).Loose();
}

Button_Node Back_Button(Object& parent, std::string name) {
    return Icon_Button(parent, std::move(name), "icons/back", Hue::Blue);
}

// Each cover is put directly below the content, so the one made later lies above the earlier: with
// the content at index 0, the result is `off` 0, `on` 1, content 2. Swapping the two members'
// declarations would put `off` on top.
Tab_Node::Tab_Node(const Button_Node& button)
    : Button_Node(button), off(Cover("Off", Hue::Plum)), on(Cover("On", Hue::Gold)) {
    off.object().set_active(true);
    // Comes after both covers, which read the face's sprite for their shape. From here on the
    // covers are the visible face.
    face->set_enabled(false);
}

Tab_Node Tab(Object& parent, std::string name, Words words, Vec2 size) {
    return Tab_Node(Button(parent, std::move(name), std::move(words)).Size(size.x, size.y).Type(kCounterType));
}

}  // namespace kit
