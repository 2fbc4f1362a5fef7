/*
 * Checks which widget a press reaches, when a press counts as a click, and what the input reports
 * when the press falls on the map. The press, move and release helpers run a frame after each
 * event, while a direct call to the input leaves that to the test. Signals append letters to the
 * shared string, so an empty result means that nothing answered.
 */
#include "engine/ui/interface_test.h"
#include "engine/ui/joystick.h"

namespace engine {
namespace {

using PointerTest = InterfaceTest;

TEST_F(PointerTest, TheTopmostBlockerTakesTheTap) {
    add_button(canvas, 'a', {400, 400});
    Button& above = add_button(canvas, 'b', {100, 100});
    Widget& cover = add_widget(canvas, {1080, 1920});
    // The cover was added last and lies on top, but it lets taps through until it is told to block
    // them.
    EXPECT_EQ(tap({}), "b");
    EXPECT_EQ(tap({150, 0}), "a");

    above.set_interactable(false);
    // A disabled button still swallows the tap, so the one beneath stays silent. Only the group
    // setting below lets it through.
    EXPECT_EQ(tap({}), "");
    above.object().add<Group>().set_takes_taps(false);
    EXPECT_EQ(tap({}), "a");
    cover.set_blocks_taps(true);
    EXPECT_EQ(tap({}), "");

    add_button(Canvas::build(create_object("Over"), 1).object(), 'c', {100, 100});
    add_button(Canvas::build(create_object("Under"), -1).object(), 'd', {100, 100});
    add_button(Canvas::build(create_object("Bars"), 9, Canvas::Space::World).object(), 'e', {100, 100});
    // Order 1 beats the blocking cover on the main canvas. The world canvas loses in spite of its
    // 9, since screen canvases come before it.
    EXPECT_EQ(tap({}), "c");
}

TEST_F(PointerTest, AClipHidesWhatLiesOutsideItFromTaps) {
    Object& window = add_widget(canvas, {100, 100}).object();
    window.add<Clip>();
    add_button(window, 'a', {400, 400});
    EXPECT_EQ(tap({40, 0}), "a");
    // The point is within the button's 200 to each side but outside the window's 50.
    EXPECT_EQ(tap({60, 0}), "");
}

TEST_F(PointerTest, APressClicksOnlyWhenItEndsOnItsButton) {
    Button& button = add_button(canvas, 'c', {200, 200});
    button.released.connect(app, [&] { heard += 'r'; });
    // Presses near the right edge, at 95 of 100, runs one disturbance, then lets go. Text and
    // scale are reset so that the cases do not affect each other.
    const auto press_at_edge_and = [&](const Action& meanwhile) {
        heard.clear();
        press({95, 0});
        meanwhile();
        release();
        button.object().set_scale(1);
        return heard;
    };

    // At 0.85 the button reaches only to 85 and the pointer is left outside, yet the click must
    // count, or a button that shrinks when pressed would lose clicks at its rim.
    EXPECT_EQ(press_at_edge_and([&] { button.object().set_scale(0.85f); }), "rc");
    EXPECT_EQ(press_at_edge_and([&] { move({300, 0}); }), "r");
    EXPECT_EQ(press_at_edge_and([&] { input.pointer_cancel(); }), "r");
    // Being hidden ends the press, even though the button is back before the release.
    EXPECT_EQ(press_at_edge_and([&] { button.object().set_active(false), button.object().set_active(true); }), "r");
    // Has to stay last: the cover remains on the canvas and would block any later case.
    EXPECT_EQ(press_at_edge_and([&] { add_widget(canvas, {1080, 1920}).set_blocks_taps(true); }), "r");
}

TEST_F(PointerTest, TheTapThatClosesAPopupStaysOnTheInterface) {
    Button& close = add_button(canvas, 'c', {200, 200});
    close.clicked.connect(app, [&] { close.object().set_active(false); });
    tap({});
    EXPECT_TRUE(input.released());
    // The button is already hidden, but the frame of the release still belongs to the interface,
    // so the map does not take the same tap.
    EXPECT_TRUE(input.pointer_over_interface());
    run_frames(1);
    EXPECT_FALSE(input.pointer_over_interface());
}

TEST_F(PointerTest, ASlowMouseClickOnTheMapIsAOneFrameTap) {
    input.pointer_down({10, 10}, PointerKind::Mouse);
    move({14, 10});
    run_seconds(1);
    // A move of 4 is too short for a drag, and nothing is reported until the button goes up. Then
    // one frame is pressed and held, and the next is released.
    EXPECT_FALSE(input.held());

    release();
    EXPECT_TRUE(input.pressed() && input.held() && !input.released());
    run_frames(1);
    EXPECT_TRUE(input.released() && !input.held() && !input.pressed());
}

TEST_F(PointerTest, AMouseDragOnTheMapBeginsWhereTheButtonWentDown) {
    input.pointer_down({10, 10}, PointerKind::Mouse);
    move({200, 10});
    EXPECT_TRUE(input.pressed());
    // The first frame of the drag reports the point where the button went down, and the next one
    // catches up with the pointer.
    EXPECT_EQ(input.pointer(), Vec2(10, 10));
    run_frames(1);
    EXPECT_TRUE(input.held());
    EXPECT_EQ(input.pointer(), Vec2(200, 10));
}

TEST_F(PointerTest, AJoystickSteersEveryFrameAndFallsSilentOnceHidden) {
    Object& area = add_widget(canvas, {1080, 1920}).object();
    Object& base = area.add_child("Base", {0, -500});
    Joystick& stick = area.add<Joystick>(base, base.add_child("Knob"), 100.f);
    stick.started.connect(app, [&] { heard += 's'; });
    stick.moved.connect(app, [&](Vec2) { heard += 'm'; });
    stick.ended.connect(app, [&] { heard += 'e'; });
    EXPECT_EQ(tap({}), "se");

    heard.clear();
    press({100, 100});
    move({500, 100});
    run_frames(1);
    EXPECT_NEAR(stick.direction().x, 1, 1e-4);
    area.set_active(false);
    area.set_active(true);
    move({0, 0});
    release();
    // Two "m" for one move, as a resting stick still reports each frame. Hiding it gives no "e",
    // and the later move and release are not heard.
    EXPECT_EQ(heard, "smm");
    EXPECT_EQ(base.local_position(), Vec2(0, -500));
}

}  // namespace
}  // namespace engine
