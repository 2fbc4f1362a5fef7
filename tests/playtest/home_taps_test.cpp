#include "playtest/players/home_taps.h"

#include <gmock/gmock.h>

#include "playtest/playtest.h"
#include "screens/home/canvas_home.h"
#include "screens/home/daily_gift/ui_daily_gift.h"
#include "screens/home/wheel/ui_spin.h"

namespace {

// A fresh save, so that the gift is there to be claimed and the wheel's free spin to be had.
class HomeTapsTest : public testing::Test {
protected:
    HomeTapsTest() {
        game.Wait_For([&] { return game.Can_Tap("Btn_Play"); }, Playtest::kUntilSeconds);
    }

    Playtest game;
};

// The wheel may also open on its own after the gift is claimed; both end closed.
TEST_F(HomeTapsTest, APopupThatHomeOpensIsAnsweredOnTheHubOrOnAnotherTab) {
    const auto gift = [] { Canvas_Home::Instance->Get_UI_Daily_Gift().Open_UI(); };
    const auto wheel = [] { Canvas_Home::Instance->Get_UI_Spin().Open_UI(); };
    const struct {
        const char* tab;
        const char* popup;
        void (*open)();
    } cases[] = {
        {"Tab_Home", "UI_Daily_Gift", gift},
        {"Tab_Home", "UI_Spin", wheel},
        {"Tab_Items", "UI_Daily_Gift", gift},
        {"Tab_Items", "UI_Spin", wheel},
    };
    for (const auto& [tab, popup, open] : cases) {
        const std::string name = fmt::format("{} on {}", popup, tab);
        game.Tap(tab);
        game.Wait(1);
        open();
        game.Wait(1);
        ASSERT_TRUE(game.Sees(popup)) << name;
        ASSERT_NO_THROW(Home_Taps::Spend(game)) << name;
        EXPECT_FALSE(game.Sees("UI_Daily_Gift") || game.Sees("UI_Spin")) << name;
        EXPECT_TRUE(game.Can_Tap("Btn_Play")) << name;
    }
}

}  // namespace
