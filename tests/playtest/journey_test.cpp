// A journey that cannot fail proves nothing, so these check that each kind of step does.

#include "playtest/journey.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/ui/canvas.h"
#include "foundation/save/util_game.h"
#include "playtest/playtest.h"
#include "screens/widgets/kit.h"

namespace {

// Builds a popup under a row of buttons that each make one kind of step pass or fail. The popup
// object is created first, so that the callbacks can capture it by reference, and it is hidden
// last, once its contents are built.
void Build_Toy_Scene() {
    Object& canvas = Canvas::build(engine::create_object("Canvas")).object();
    Object& popup = canvas.add_child("");
    kit::Button(canvas, "Btn_Open", "<b>Open</b> up").On_Click(canvas, [&popup] { popup.set_active(true); });
    kit::Button(canvas, "Btn_Far", "Far").At(2000, 0);
    // An empty Ref is used on purpose: calling through it raises the guarded failure that the
    // "Btn_Broken" case expects.
    kit::Button(canvas, "Btn_Broken", "Broken").Top(0).On_Click(canvas, [] { Ref<Object>()->destroy(); });
    kit::Button(canvas, "Btn_Day", "Day").Bottom(0).On_Click(canvas, [] {
        const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(app().now()));
        UtilGame::SetInt("Day", static_cast<int>(static_cast<unsigned>(date.day())));
    });
    kit::Popup(popup, "UI_Toy", "Toy", {800, 800}).close.On_Click(canvas, [&popup] { popup.set_active(false); });
    // The popup was added before the buttons, so it is moved behind them in the order to be drawn
    // and hit on top. Without this, a tap on Btn_Day would not land on UI_Toy/Dimmer.
    popup.set_sibling_index(canvas.child_count());
    popup.set_active(false);
}

// Empty when the journey passes.
std::string Failure_Of(const std::string& journey) {
    Playtest game({.start = [](engine::Application& application) {
        application.scenes().add("Toy", Build_Toy_Scene);
        application.scenes().load(0);
    }});
    std::istringstream script(journey);
    std::ostringstream out;
    try {
        // The script is named "toy", which is why a failure on its second line begins with
        // "toy:2".
        Run_Journey(game, script, "toy", out);
    } catch (const Playtest_Failure& failure) {
        return failure.what();
    }
    return "";
}

// 172800 seconds are two days, so Day 7 holds only if the clock's shift outlives the first restart
// and the saved value the second.
TEST(JourneyTest, PlaysByTapsAndKeepsItsSavesAndClockAcrossARestart) {
    EXPECT_EQ(Failure_Of(R"(
        tap "Open up"  # by its text
        expect UI_Toy/"T*"
        tap UI_Toy/Btn_Close
        expect-no UI_Toy
        saved Day unset
        clock 172800
        restart
        tap Btn_Day
        restart
        saved Day 7)"),
              "");
}

TEST(JourneyTest, NamesTheLineThatFailsAndWhy) {
    const std::pair<const char*, const char*> cases[]{
        {"tap Btn_Open\ntap Btn_Day", "toy:2: tap Btn_Day: cannot tap Btn_Day: the tap would land on UI_Toy/Dimmer"},
        {"tap Btn_Far", "not in sight"},
        {"tap Btn_Broken", "guarded failure"},
        {"expect \"Open\"", "not in sight"},
        {"expect-no Btn_Open", "is in sight"},
        {"until UI_Toy 2", "did not appear within 2 s"},
        {"set Day 3\nsaved Day 4", "it is 3"},
        {"type Robin", "no text field"},
        {"wait soon", "not a number"},
        {"expect Open up", "too many arguments"},
        {"dance", "no such step"},
    };
    // Reasons are matched as substrings; the first case alone also pins the script's name and line
    // number.
    for (const auto& [journey, reason] : cases) EXPECT_THAT(Failure_Of(journey), testing::HasSubstr(reason));
}

}  // namespace
