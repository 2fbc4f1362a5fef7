/*
 * Runs the game inside a test and settles its failure count at the end. start() builds a fresh
 * driver whose launch step hooks the log, starts the game, then lets the fixture pick a scene;
 * quit() checks the failures and destroys the driver. restart() joins the two, so the folder,
 * asset_dir and clock carry over while the log starts empty.
 */
#include "support/game_test.h"

#include "app/scenes.h"

void GameTest::start() {
    log_.clear();
    const auto launch = [this](engine::Application& application) {
        // Hooked up before Start_Game, so that lines logged during start-up count too.
        application.logger().listener = [this](engine::LogLevel level, std::string_view line) {
            log_.push_back({level, std::string(line)});
        };
        Start_Game(application);
        choose_first_scene();
    };
    driver_.emplace(Playtest::Options{.data_dir = folder.path(),
                                      .start = launch,
                                      .asset_dir = asset_dir,
                                      .wall_clock = [this] { return now; },
                                      .tolerates_failures = true});
}

void GameTest::quit() {
    if (!driver_) return;
    const engine::Logger& logger = app().logger();
    // The exchange sets the allowance back to zero, so a run after a restart has to announce its
    // own failures. Fewer failures than announced fail the test as well.
    EXPECT_EQ(logger.failure_count(), std::exchange(expected_failures, 0)) << logger.first_failure();
    driver_.reset();
}

void GameTest::restart() {
    quit();
    start();
}

void GameTest::restart_with_settings(std::string_view json) {
    engine::replace_file(file("settings.json"), json);
    restart();
}

std::filesystem::path GameTest::shadow_assets(std::string_view left_Out) {
    const std::filesystem::path shipped = std::exchange(asset_dir, file("assets"));
    create_directory(asset_dir);
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        // Only names directly in the shipped folder are compared; a folder is linked whole, so
        // what lies inside it is still the shipped files.
        if (entry.path().filename() != left_Out) create_symlink(entry.path(), asset_dir / entry.path().filename());
    }
    return shipped;
}

int GameTest::logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log_, [&](const Logged& logged) { return logged.line.find(text) != std::string::npos; }));
}

int GameTest::logged(engine::LogLevel level, std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(log_, [&](const Logged& logged) {
        return logged.level == level && logged.line.find(text) != std::string::npos;
    }));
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
