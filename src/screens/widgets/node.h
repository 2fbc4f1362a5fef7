// Handles to the widgets that a layout function is making. They chain, and they convert to the references that a screen
// keeps, and to a parent for more widgets:
//
//     self.m_Txt_Name = kit::Text(card, "Txt_Name", {"Name", "Tên"}).Width(400).Top(30);
//
// Lengths are canvas pixels and y points up. Sizing and placing may come in either order. A handle is not kept after
// its layout function returns.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "screens/widgets/motion.h"
#include "screens/widgets/theme.h"

namespace kit {

class Node {
public:
    explicit Node(Object& object) : m_Widget(&Widget::of(object)) {}

    Object& object() const { return m_Widget->object(); }
    Widget& widget() const { return *m_Widget; }
    // These three add the component when there is none.
    Animator& animator() const { return Animator_Of(object()); }
    engine::Button& button() const { return Make_Pressable(object()); }
    Group& group() const;
    /// Throws unless the node is a row, a column or a grid.
    engine::Layout& layout() const { return *object().get<engine::Layout>(); }

    operator Object&() const { return object(); }
    operator Ref<Object>() const { return object(); }
    operator Ref<Widget>() const { return widget(); }

protected:
    void Set_Size(Vec2 size) const;
    void Set_Margins(float left, float top, float right, float bottom) const;
    /// Puts the given fraction of the widget at `offset` from the same fraction of its parent.
    void Pin(Vec2 fraction, Vec2 offset) const;
    void Set_Tint(Color color) const;
    void Add_Layout(engine::Layout::Settings settings) const;
    void Set_Layout_Field(Vec2 engine::Layout::Settings::*field, Vec2 value) const;

private:
    /// Makes a label keep to the widget's size, and a layout fit its content only where the widget has none.
    void Adopt_Size() const;

    Widget* m_Widget;
};

/// A node whose chief component is a `Main`. Every call returns the `Self` that it was made on.
template <class Self, class Main>
class Chain : public Node {
public:
    Chain(Object& object, Main& main) : Node(object), m_Main(&main) {}
    explicit Chain(Main& main) : Chain(main.object(), main) {}

    operator Ref<Main>() const { return m_Main; }
    Main* operator->() const { return m_Main; }
    Main& operator*() const { return *m_Main; }

    Self Size(float width, float height) const { return Set_Size({width, height}), self(); }
    Self Size(float side) const { return Size(side, side); }
    /// Covers the parent, less a margin.
    Self Fill(float margin = 0) const { return Fill(margin, margin, margin, margin); }
    Self Fill(float left, float top, float right, float bottom) const {
        return Set_Margins(left, top, right, bottom), self();
    }

    /// Stays where it is, then moves with that point of the parent, (0, 0) being its lower left.
    Self Hangs_From(Vec2 anchor) const { return widget().set_anchor(anchor), self(); }
    /// Keeps its size, then grows and shrinks by as much as the parent does.
    Self Grows_With_Parent() const { return widget().set_anchors({0, 0}, {1, 1}), self(); }
    /// Centre to the parent's centre.
    Self At(float x, float y) const { return Pin({0.5f, 0.5f}, {x, y}), self(); }
    // Edge to the parent's edge: `inset` is the gap between them, and a negative one overhangs.
    Self Top(float inset, float x = 0) const { return Pin({0.5f, 1}, {x, -inset}), self(); }
    Self Bottom(float inset, float x = 0) const { return Pin({0.5f, 0}, {x, inset}), self(); }
    Self Left(float inset, float y = 0) const { return Pin({0, 0.5f}, {inset, y}), self(); }
    Self Right(float inset, float y = 0) const { return Pin({1, 0.5f}, {-inset, y}), self(); }
    Self Top_Left(float left, float top) const { return Pin({0, 1}, {left, -top}), self(); }
    Self Top_Right(float right, float top) const { return Pin({1, 1}, {-right, -top}), self(); }
    Self Bottom_Left(float left, float bottom) const { return Pin({0, 0}, {left, bottom}), self(); }
    Self Bottom_Right(float right, float bottom) const { return Pin({1, 0}, {-right, bottom}), self(); }

    Self Scale(float scale) const { return object().set_scale(scale), self(); }
    Self Rotate(float degrees) const { return object().set_rotation(degrees), self(); }
    Self Tint(Color color) const { return Set_Tint(color), self(); }
    Self Hidden() const { return object().set_active(false), self(); }
    Self Clipped() const { return object().template add<engine::Clip>(), self(); }
    Self Blocks_Taps() const { return widget().set_blocks_taps(true), self(); }
    Self Animate(Motion motion, std::string state = "Play") const {
        return Add_Motion(object(), motion, std::move(state)), self();
    }

    /// Makes it a button if it is none. `handler` is a member function of `owner`, or any callable.
    template <class Listener, class Handler>
    Self On_Click(Listener& owner, Handler handler) const {
        return button().clicked.connect(owner, std::move(handler)), self();
    }

    // These arrange the children. A width or a height of 0 follows the content.
    Self Row(float spacing) const { return Add_Layout({engine::Layout::Kind::Row, Vec2{spacing}}), self(); }
    Self Column(float spacing) const { return Add_Layout({engine::Layout::Kind::Column, Vec2{spacing}}), self(); }
    Self Grid(int columns, float spacing) const {
        return Add_Layout({.kind = engine::Layout::Kind::Grid, .spacing = Vec2{spacing}, .columns = columns}), self();
    }
    Self Padding(float x, float y) const {
        return Set_Layout_Field(&engine::Layout::Settings::padding, {x, y}), self();
    }
    /// Where the children gather: (0, 1) is the top left and (1, 0) the bottom right. At first, the middle.
    Self Gather(float x, float y) const { return Set_Layout_Field(&engine::Layout::Settings::align, {x, y}), self(); }
    /// Keeps this widget out of its parent's row, column or grid.
    Self Loose() const { return widget().set_ignores_layout(true), self(); }

protected:
    const Self& self() const { return static_cast<const Self&>(*this); }

private:
    Main* m_Main;
};

/// A node with nothing to it but its chief component.
template <class Main>
struct Node_Of : Chain<Node_Of<Main>, Main> {
    using Chain<Node_Of, Main>::Chain;
};

using Box_Node = Node_Of<Widget>;

/// An empty rectangle, of no size until given one.
Box_Node Box(Object& parent, std::string name);
/// A handle to an object that exists, such as the one a template is dressing.
Box_Node Edit(Object& object);

}  // namespace kit
