/*
 * Checks where widgets end up when their parent or the window changes shape, when nested layouts
 * arrange them, and when a map point is converted to the canvas. Positions are centre to centre
 * with y upwards, so an edge lies half a size from its parent's position. Anchors answer a resize
 * at once, while layouts are given a frame to settle.
 */
#include "engine/ui/layout.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/ui/interface_test.h"

namespace engine {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, ChildrenFollowTheirAnchorsFromWhereverTheyWereMoved) {
    Widget& parent = add_widget(canvas, {400, 400});
    Widget& corner = add_widget(parent.object(), {50, 50});
    corner.set_anchor({1, 1});
    // Placed through the object and not through the widget, yet the offset from the anchor must be
    // kept: 170 - 200 = -30 on both axes. In the 600 by 200 parent that gives 300 - 30 = 270 and
    // 100 - 30 = 70.
    corner.object().set_local_position({170, 170});
    Widget& lining = add_widget(parent.object(), {});
    lining.stretch(10, 20, 10, 0);

    parent.set_size({600, 200});
    EXPECT_EQ(corner.object().local_position(), Vec2(270, 70));
    EXPECT_EQ(corner.anchored_position(), Vec2(-30, -30));
    EXPECT_EQ(lining.size(), Vec2(580, 180));
    // The margins of 20 above and 0 below push the centre down by 10.
    EXPECT_EQ(lining.object().local_position(), Vec2(0, -10));
}

TEST_F(LayoutTest, ScreenCanvasesTakeTheWindowsShapeAndCarryWhatHangsFromTheirEdges) {
    Widget& top = add_widget(canvas, {100, 100}, {0, 900});
    top.set_anchor({0.5f, 1});
    Widget& middle = add_widget(canvas, {100, 100}, {0, 100});
    Object& later = create_object("Later");
    later.set_active(false);
    Canvas::build(later);

    Canvas::fit_to({420, 1040});
    const Vec2 tall = canvas_for({420, 1040});
    EXPECT_EQ(Widget::of(canvas).size(), tall);
    // The top edge rises by half of the added height, and the widget anchored there rises with it.
    // The centred one stays put.
    EXPECT_FLOAT_EQ(top.object().local_position().y, 900 + (tall.y - kCanvasSize.y) / 2);
    EXPECT_EQ(middle.object().local_position(), Vec2(0, 100));
    // The canvas was inactive during the fit and takes the shape when it is shown.
    later.set_active(true);
    EXPECT_EQ(Widget::of(later).size(), tall);

    Canvas::fit_to({1280, 1080});
    EXPECT_EQ(Widget::of(canvas).size(), kCanvasSize);
    EXPECT_EQ(top.object().local_position(), Vec2(0, 900));
}

TEST_F(LayoutTest, NestedLayoutsCloseUpOverHiddenChildrenWithinTheFrame) {
    Widget& column = add_widget(canvas, {300, 0}, {0, 500});
    column.set_anchor({0.5f, 1});
    column.object().add<Layout>(Layout::Settings{.kind = Layout::Kind::Column, .spacing = {0, 10}, .fit_height = true});
    Object& grid = add_widget(column.object(), {300, 0}).object();
    grid.add<Layout>(Layout::Settings{.kind = Layout::Kind::Grid, .columns = 2, .fit_height = true});
    for (int i = 0; i < 3; ++i) add_widget(grid, {100, 100});
    Widget& footer = add_widget(column.object(), {300, 40});
    run_frames(1);
    // Three cells in two columns make two rows, 200 high. With 10 of spacing and the footer's 40
    // that is 250, reached in one frame through both levels.
    EXPECT_EQ(column.size().y, 250);
    EXPECT_EQ(grid.child(2).local_position(), Vec2(-50, -50));

    grid.child(0).set_active(false);
    run_frames(1);
    // The hidden cell leaves no gap: the third child moves up into the right half of a single row.
    EXPECT_EQ(grid.child(2).local_position(), Vec2(50, 0));
    EXPECT_NEAR(column.canvas_rect().max.y, 500, 0.01);
    // The column keeps its top at 500 and shrinks from below: 500 - 100 - 10 = 390.
    EXPECT_NEAR(footer.canvas_rect().max.y, 390, 0.01);
}

TEST_F(LayoutTest, AWidgetCanBeLaidOverAPointOfTheMap) {
    Object& eye = create_object("Camera");
    eye.set_position({20, 5});
    eye.add<Camera>().set_size(4);
    Widget& mark = add_widget(canvas, {10, 10});
    mark.object().set_position(Canvas::from_map({20, 7}));
    // The point lies 2 above the camera, half of its size of 4, which is 480 on the canvas.
    EXPECT_NEAR(glm::distance(mark.canvas_rect().center(), {0, 480}), 0, 0.01);
    EXPECT_NEAR(glm::distance(Canvas::to_map(mark.position()), {20, 7}), 0, 0.001);
}

}  // namespace
}  // namespace engine
