#include "support/game_test.h"

#include "app/game.h"
#include "app/scenes.h"

void GameTest::start() {
    log_.clear();
    application_.emplace(engine::Application::Config{.asset_dir = asset_dir,
                                                     .data_dir = folder.path(),
                                                     .state_dir = folder.path(),
                                                     .config_dir = folder.path(),
                                                     .wall_clock = [this] { return now; }});
    application_->logger().listener = [this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); };
    Start_Game(*application_);
    choose_first_scene();
    run_frames(1);
}

void GameTest::quit() {
    if (!application_) return;
    const engine::Logger& logger = application_->logger();
    EXPECT_EQ(logger.failure_count(), std::exchange(expected_failures, 0)) << logger.first_failure();
    application_.reset();
}

void GameTest::restart() {
    quit();
    start();
}

void GameTest::restart_with_settings(std::string_view json) {
    engine::replace_file(file("settings.json"), json);
    restart();
}

void GameTest::run_frames(int count) {
    for (int i = 0; i < count; ++i) application_->update();
}

void GameTest::run_seconds(float seconds) {
    run_frames(engine::to_int(std::round(seconds * engine::kUpdatesPerSecond)));
}

int GameTest::logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log_, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void FoundationTest::choose_first_scene() {
    app().scenes().add("Foundation", Build_Foundation);
    app().scenes().add("Empty", [] {});
    app().scenes().load("Foundation");
}

void FoundationTest::change_scene() {
    app().scenes().load("Empty");
    run_frames(1);
}
