/*
 * Checks how a scroll view moves under drags, the wheel and its end springs, and how a recycling
 * list fills it with rows. The view is 600 high over content of 3000, so the offset runs from 0 to
 * 2400. Velocity outlives the gesture, so tests run on for a while before they read a resting
 * place.
 */
#include "engine/ui/interface_test.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

class ScrollTest : public InterfaceTest {
protected:
    // The view is a member and is built before this body runs.
    ScrollTest() { view.content().set_size({400, 3000}); }

    // Moves in ten steps with a frame after each, so that the view sees a steady motion and not
    // one jump.
    void drag(float from_y, float to_y) {
        constexpr int kFrames = 10;
        press({0, from_y});
        for (int i = 1; i <= kFrames; ++i) move({0, from_y + (to_y - from_y) * i / kFrames});
        release();
    }

    ScrollView& view = ScrollView::build(add_widget(canvas, {400, 600}).object());
};

TEST_F(ScrollTest, ADragTakesThePressFromAButtonAndCoastsOn) {
    add_button(view.content().object(), 'c', {400, 3000}, {0, -1500}).released.connect(app, [&] { heard += 'r'; });
    drag(-200, 100);
    // The button hears the release but no click, because the drag has taken the press over.
    EXPECT_EQ(heard, "r");
    EXPECT_GT(view.velocity().y, 0);
    const float at_release = view.offset();
    run_frames(3);
    EXPECT_GT(view.offset(), at_release);

    EXPECT_EQ(tap({}), "") << "a press on a moving list only stops it";
    EXPECT_EQ(view.velocity(), Vec2());
    // With the list at rest, the same tap reaches the button.
    EXPECT_EQ(tap({}), "rc");
}

TEST_F(ScrollTest, ItSpringsBackExactlyOntoItsEnds) {
    drag(200, -200);
    EXPECT_LT(view.offset(), 0);
    run_seconds(1);
    EXPECT_EQ(view.offset(), 0);

    // Puts the content far beyond its lower end without any gesture. It must come back to exactly
    // 3000 - 600 = 2400.
    view.content().object().set_local_position({0, 9000});
    run_seconds(1);
    EXPECT_EQ(view.offset(), 2400);
}

TEST_F(ScrollTest, TheWheelGivesItAVelocity) {
    float fastest = 0;
    // Sampled on every scroll signal, since the velocity may be gone when the second is over. A
    // plain jump to the new offset would leave it at zero.
    view.scrolled.connect(app, [&] { fastest = std::max(fastest, view.velocity().y); });
    input.scroll(-1);
    run_seconds(1);
    EXPECT_GT(fastest, 0);
    EXPECT_NEAR(view.offset(), 180, 2);
}

TEST_F(ScrollTest, AListKeepsViewsOnlyForTheRowsInSight) {
    auto& list = view.object().add<RecyclingList>(view, [](Object&) {});
    int rows = 1000;
    list.set_source({.row_count = [&] { return rows; },
                     .row_height = [](int) { return 250.f; },
                     .row_view = [&](int row) -> Object& {
                         // Rows come from the list's own pool, so one that went out of sight can
                         // return under another name.
                         Object& taken = list.take_row();
                         taken.set_name(std::to_string(row));
                         return taken;
                     }});
    const auto shown_top_down = [&] {
        std::map<float, std::string> names;
        for (const Object* row : view.content().object().children()) {
            // Keyed by depth, because the order of the children need not be the order on screen.
            // Pooled rows that are inactive are skipped.
            if (row->active()) names[-row->local_position().y] = row->name();
        }
        std::string all;
        for (const auto& [depth, name] : names) all += name + " ";
        return all;
    };

    list.reload();
    // A row before the first is taken as the first.
    list.jump_to(-1);
    EXPECT_EQ(shown_top_down(), "0 1 2 ");
    list.jump_to(500);
    EXPECT_EQ(shown_top_down(), "500 501 502 ");
    input.scroll(-1);
    run_seconds(1);
    // The wheel moves the list by about 180, so the view covers 180 to 780 and touches a fourth
    // row, which begins at 750.
    EXPECT_EQ(shown_top_down(), "500 501 502 503 ");
    EXPECT_EQ(view.content().object().child_count(), 4);

    rows = 2;
    list.reload();
    // The offset was far beyond two rows, so the reload also has to bring it back to the top.
    EXPECT_EQ(shown_top_down(), "0 1 ");
}

}  // namespace
}  // namespace engine
