/*
 * Sizes, places and arranges the widget behind a handle. Sizing, filling and adding a layout all
 * end in Adopt_Size, which reads the widget's present state, so a layout may be added before or
 * after the size is set.
 */
#include "screens/widgets/node.h"

#include "engine/ui/label.h"

namespace kit {

using engine::Layout;

Box_Node Box(Object& parent, std::string name) {
    return Edit(parent.add_child(std::move(name))).At(0, 0);
}

Box_Node Edit(Object& object) {
    return Box_Node(Widget::of(object));
}

Group& Node::group() const {
    const Ref<Group> known = object().get<Group>();
    return known ? *known : object().add<Group>();
}

void Node::Set_Size(Vec2 size) const {
    widget().resize(size);
    Adopt_Size();
}

void Node::Set_Margins(float left, float top, float right, float bottom) const {
    widget().stretch(left, top, right, bottom);
    Adopt_Size();
}

void Node::Adopt_Size() const {
    if (const Ref<Label> label = object().get<Label>()) label->set_sizing(Label::Sizing::Box);
    if (const Ref<Layout> arranger = object().get<Layout>()) {
        // Anchors that lie apart on an axis make the widget stretch there, so a size of 0 then
        // does not mean "fit the content". With joined anchors, Size(0, 42) fits the width only.
        const Vec2 stretch = widget().anchor_max() - widget().anchor_min();
        Layout::Settings settings = arranger->settings();
        settings.fit_width = widget().size().x == 0 && stretch.x == 0;
        settings.fit_height = widget().size().y == 0 && stretch.y == 0;
        arranger->set_settings(settings);
    }
}

void Node::Pin(Vec2 fraction, Vec2 offset) const {
    const engine::Rect parent = widget().parent_rect();
    widget().set_anchor(fraction);
    // In a parent from (-100, -50) to (100, 50), fraction (0.5, 1) with offset (0, -30) gives the
    // point (0, 20).
    widget().place(fraction, parent.min + parent.size() * fraction + offset);
}

void Node::Set_Tint(Color color) const {
    object().get<engine::Drawable>()->set_color(color);
}

void Node::Add_Layout(Layout::Settings settings) const {
    object().add<Layout>(settings);
    Adopt_Size();
}

void Node::Set_Layout_Field(Vec2 Layout::Settings::*field, Vec2 value) const {
    Layout::Settings settings = layout().settings();
    settings.*field = value;
    layout().set_settings(settings);
}

}  // namespace kit
