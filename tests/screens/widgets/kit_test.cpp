/*
 * Builds widgets with the kit on a test canvas and checks how they behave over time: labels under
 * a language change, box placement, popup closing and reopening, and a looping motion that is
 * switched off.
 */
#include "screens/widgets/kit.h"

#include "engine/ui/interface_test.h"
#include "foundation/language_manager.h"

namespace {

using KitTest = InterfaceTest;

TEST_F(KitTest, FixedLabelsFollowTheLanguageUnlessGivenAnotherText) {
    const auto fixed = kit::Text(canvas, "Fixed", {"Night", "Đêm"});
    // Its parent is inactive while the language changes, so the label has to catch up when it is
    // shown.
    const auto hidden = kit::Text(kit::Box(canvas, "Hidden").Hidden(), "Fixed", {"Night", "Đêm"});
    const auto replaced = kit::Text(canvas, "Replaced", {"Night", "Đêm"});
    replaced->set_text("Night 3");

    canvas.add<Language_Manager>().UseVietNamese();
    hidden.object().parent()->set_active(true);
    EXPECT_EQ(fixed->text(), "Đêm");
    EXPECT_EQ(hidden->text(), "Đêm");
    EXPECT_EQ(replaced->text(), "Night 3");
}

TEST_F(KitTest, SizingAndPlacingMayComeInEitherOrder) {
    const auto first = kit::Box(canvas, "First").Size(200, 100).Top_Left(10, 20);
    const auto second = kit::Box(canvas, "Second").Top_Left(10, 20).Size(200, 100);
    // From the canvas centre the top left corner is (-540, 960). Adding the offset and half the
    // size gives x = -540 + 10 + 100 and y = 960 - 20 - 50.
    EXPECT_EQ(first.object().local_position(), Vec2(-430, 890));
    EXPECT_EQ(second.object().local_position(), Vec2(-430, 890));
}

TEST_F(KitTest, AClosingPopupTakesNoTapsAndOpensWholeAgain) {
    // Lies behind the popup across the whole canvas, so a tap that fell through would be heard as
    // "m".
    add_button(canvas, 'm', {1080, 1920});
    Object& object = canvas.add_child("");
    const auto popup = kit::Popup(object, "Popup", "Title", {800, 800});
    kit::Button(popup.body, "Buy", "Buy").On_Click(app, [&] { heard += 'b'; }).Cover("Cover").object().set_active(true);
    const engine::Pose::Values& pose = popup.panel.object().get<engine::Pose>()->values;
    EXPECT_EQ(tap({}), "b");
    EXPECT_EQ(tap({0, 900}), "");

    popup.animator.play("Close");
    EXPECT_EQ(tap({}), "");
    run_seconds(0.5f);
    EXPECT_EQ(pose.alpha, 0);

    object.set_active(false);
    // Reactivating plays the opening again, which must undo the zero alpha left by the close.
    object.set_active(true);
    run_seconds(0.3f);
    EXPECT_EQ(pose.alpha, 1);
    EXPECT_FLOAT_EQ(pose.scale, 1);
    EXPECT_EQ(tap({}), "b");
}

TEST_F(KitTest, AnAnimatorThatIsSwitchedOffLeavesItsWidgetAtRest) {
    const auto dot = kit::Box(canvas, "Dot").Animate(kit::Motion::Pulse);
    const engine::Pose::Values& pose = dot.object().get<engine::Pose>()->values;
    run_seconds(0.5f);
    EXPECT_GT(pose.scale, 1);

    dot.animator().set_enabled(false);
    // A disabled animator ignores play(), and the scale caught in mid-pulse returns to exactly 1.
    dot.animator().play("Play");
    run_seconds(0.5f);
    EXPECT_EQ(pose.scale, 1);
}

}  // namespace
