// Fixtures that run the game on a temporary folder, with a wall clock that the test moves, and can restart it. They
// drive it with a Playtest, and add what a test of the inside needs: the log, provoked failures, a still clock.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "playtest/playtest.h"

// The whole game, from its start-up scene. A test fails on any guarded failure that it has not announced.
class GameTest : public testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { quit(); }

    // Returns after the first frame, when every object of the first scene has started.
    void start();
    void quit();
    void restart();
    // Writes the user's settings.json and restarts.
    void restart_with_settings(std::string_view json);

    Playtest& driver() { return driver_.value(); }
    void run_frames(int count) { driver().Step(count); }
    void run_seconds(float seconds) { driver().Wait(seconds); }
    // False when `seconds` pass first.
    [[nodiscard]] bool run_until(const std::function<bool()>& condition, float seconds = 60) {
        return driver().Wait_For(condition, seconds);
    }

    std::filesystem::path file(std::string_view name) const { return folder.path() / name; }
    // Points the next start at a copy of the shipped assets that links to all but `left_Out`, which the test then
    // writes itself; gives back the shipped folder.
    std::filesystem::path shadow_assets(std::string_view left_Out);
    // How many lines of this run's log contain the text.
    int logged(std::string_view text) const;
    int logged(engine::LogLevel level, std::string_view text) const;

    // Called after Start_Game, where it may ask for another first scene.
    virtual void choose_first_scene() {}

    engine::TemporaryFolder folder;
    std::filesystem::path asset_dir = NIGHTLATCH_ASSET_DIR;
    // The wall clock. It stands still unless the test moves it.
    engine::LocalTime now = Playtest::Options().now;
    int expected_failures = 0;  // in the current run

private:
    struct Logged {
        engine::LogLevel level;
        std::string line;
    };
    std::vector<Logged> log_;
    std::optional<Playtest> driver_;
};

// Only the persistent foundation objects: no loading screen, services or panels, and no scene change by itself.
class FoundationTest : public GameTest {
protected:
    void choose_first_scene() override;

    // Ends the current scene, leaving only what survives scene changes.
    void change_scene();
};
