/*
 * Drives the game through restarts and a clock that the tests move by hand, to check the login
 * day, the opening of the two kinds of advert and the silencing of the log. The clock has to be
 * moved before the restart or the call that reads it.
 */
#include "foundation/root_manager.h"

#include "engine/storage/files.h"
#include "support/game_test.h"

namespace {

using namespace std::chrono_literals;
using Root = FoundationTest;

TEST_F(Root, TheLoginDayCatchesUpByOneALaunch) {
    // The gaps add up: 30 hours after the first launch the day is 1, and at 271 hours it is still
    // only 2, because one launch adds at most one. The last launch reaches 3 with no time passed.
    const std::pair<std::chrono::hours, int> launches[] = {{0h, 0}, {23h, 0}, {7h, 1}, {1h, 1}, {240h, 2}, {0h, 3}};
    for (const auto& [later, day] : launches) {
        now += later;
        restart();
        EXPECT_EQ(RootManager::Instance->curDate, day);
    }
}

TEST_F(Root, AdvertsWaitOutTheGraceOfTheFirstTwoDays) {
    const auto open = [] {
        return std::pair(RootManager::Instance->inter_Ads_Open, RootManager::Instance->banner_Ads_Open);
    };
    now += 6s;
    RootManager::Instance->Check_Time(false, 10, 5);
    // Of the 10 seconds 6 have already passed, so the wait is 4, looked at just before its end and
    // just after.
    run_seconds(3.9f);
    EXPECT_EQ(open(), std::pair(false, false));
    run_seconds(0.2f);
    EXPECT_EQ(open(), std::pair(true, false));

    now += 30h;
    restart();
    EXPECT_EQ(open(), std::pair(false, false));
    RootManager::Instance->Check_Time(false, 10, 5);
    run_seconds(4.9f);
    EXPECT_EQ(open(), std::pair(true, false));
    run_seconds(0.2f);
    EXPECT_EQ(open(), std::pair(true, true));
}

// Switched off, the log keeps no line of any level once the game has started, though a failure is still counted.
TEST_F(Root, TheLogSwitchedOffKeepsNothing) {
    for (const bool off : {true, false}) {
        restart_with_settings(fmt::format(R"({{"root": {{"disable_log": {}}}}})", off));
        const std::size_t written = engine::read_file(file("nightlatch.log")).size();
        engine::log::info("a line of news");
        engine::log::warn("a line of warning");
        engine::log::error("a line of error");
        engine::guarded("a line of failure: ", [] { throw std::runtime_error("thrown"); });
        expected_failures = 1;
        EXPECT_EQ(logged("a line of "), off ? 0 : 4) << off;
        EXPECT_EQ(engine::read_file(file("nightlatch.log")).size() == written, off) << off;
    }
}

}  // namespace
