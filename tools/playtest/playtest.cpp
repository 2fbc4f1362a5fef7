/*
 * Drives the real application frame by frame: input is handed to the engine, then Step runs
 * updates so that the game can act on it. Step advances the frame count behind the default wall
 * clock and throws once the logger has counted a failure, unless the options tolerate it. The
 * waiting calls test a condition between frames, and the checks throw with the target's name.
 * Restarting replaces the application, while the options, the data folder and the frame count live
 * on.
 */
#include "playtest/playtest.h"

#include <fmt/format.h>

#include "engine/graphics/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "foundation/save/data_home_game.h"
#include "foundation/save/database.h"
#include "foundation/save/util_game.h"

namespace {

constexpr int kWidestShot = 2160;

int To_Frames(float seconds) {
    return engine::to_int(std::round(seconds * engine::kUpdatesPerSecond));
}

// A key that the preferences already hold is taken as it is, so a stored name wins over the game's
// name. Otherwise the split is at the first colon: "A:b:c" gives "A" and "b:c".
std::string Stored_Key(std::string_view key) {
    const bool stands_alone = key == UtilGame::DATE_INITIALIZED || key == UtilGame::Time_INITIALIZED;
    if (stands_alone || app().preferences().has(key)) return std::string(key);
    const std::size_t colon = key.find(':');
    return colon == key.npos ? UtilGame::Stored_Key(key)
                             : UtilGame::Stored_Key(key.substr(0, colon), key.substr(colon + 1));
}

}  // namespace

Playtest::Playtest(Options options) : m_Options(std::move(options)) {
    // The folder belongs to a member declared before the application, so it lasts through restarts
    // and is destroyed after the application.
    if (m_Options.data_dir.empty()) m_Options.data_dir = m_Temporary_Folder.emplace().path();
    if (m_Options.asset_dir.empty()) m_Options.asset_dir = NIGHTLATCH_ASSET_DIR;
    if (!m_Options.wall_clock) {
        // The members are read at each call, so Move_Clock takes effect at once. The time comes
        // from the total of frames, so what the division drops, less than a millisecond, never
        // adds up.
        m_Options.wall_clock = [this] {
            return m_Options.now + std::chrono::milliseconds(m_Frames * 1000 / engine::kUpdatesPerSecond);
        };
    }
    Launch();
}

Playtest::~Playtest() = default;

void Playtest::Launch() {
    // The launch number goes into the upper half of the seed, so each launch draws its own numbers
    // and a rerun repeats them: seed 1 gives 1, then 4294967297.
    m_Application.emplace(engine::Application::Config{.asset_dir = m_Options.asset_dir,
                                                      .data_dir = Data_Dir(),
                                                      .state_dir = Data_Dir(),
                                                      .config_dir = Data_Dir(),
                                                      .log_name = "nightlatch.log",
                                                      .seed = m_Options.seed + (m_Launches++ << 32),
                                                      .wall_clock = m_Options.wall_clock});
    m_Options.start(App());
    Step();
}

void Playtest::Restart() {
    // When Quit throws, Launch is not reached and there is no application left to play.
    Quit();
    Launch();
}

void Playtest::Quit() {
    // The last hooks run, and may fail, while the application is being destroyed.
    std::string failure;
    engine::Logger& logger = App().logger();
    logger.listener = [&](engine::LogLevel level, std::string_view line) {
        // The first error is only noted here and thrown after the reset, because an exception that
        // leaves a destructor would end the process.
        if (Is_Error(level, line) && failure.empty()) failure = line;
    };
    m_Application.reset();
    if (!failure.empty()) throw Playtest_Failure("failure while quitting: " + failure);
}

bool Playtest::Is_Error(engine::LogLevel level, std::string_view line) {
    return level == engine::LogLevel::Error && line != Database::kSavedLine &&
           !line.starts_with(DataHomeGame::kLevelIconLine);
}

void Playtest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        ++m_Frames;
        App().update();
        // Checking after each frame stops a long wait at the frame that failed, not at its end.
        Require_No_Failure();
    }
}

void Playtest::Require_No_Failure() const {
    if (m_Options.tolerates_failures) return;
    const engine::Logger& logger = app().logger();
    if (logger.failure_count() > 0) throw Playtest_Failure("guarded failure: " + logger.first_failure());
}

void Playtest::Wait(float seconds) {
    Step(To_Frames(seconds));
}

bool Playtest::Wait_For(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds means
    // one test and no frame, and 3 frames mean up to four tests.
    for (int frames_left = To_Frames(seconds); !done(); --frames_left) {
        if (frames_left <= 0) return false;
        Step();
    }
    return true;
}

void Playtest::Until(std::string_view target, float seconds) {
    if (Wait_For([&] { return Sees(target); }, seconds)) return;
    throw Playtest_Failure(fmt::format("{} did not appear within {} s", target, seconds));
}

void Playtest::Until_No(std::string_view target, float seconds) {
    if (Wait_For([&] { return !Sees(target); }, seconds)) return;
    throw Playtest_Failure(fmt::format("{} did not go within {} s", target, seconds));
}

void Playtest::Expect(std::string_view target) const {
    if (!Sees(target)) throw Playtest_Failure(fmt::format("{} is not in sight", target));
}

void Playtest::Expect_No(std::string_view target) const {
    if (Sees(target)) throw Playtest_Failure(fmt::format("{} is in sight", target));
}

void Playtest::Tap(std::string_view target, float patience) {
    std::optional<Vec2> point;
    // The test stores the point it finds, so no frame passes between finding the point and
    // pressing it.
    if (!Wait_For([&] { return (point = Find_Tap_Point(target)).has_value(); }, patience)) {
        throw Playtest_Failure(fmt::format("cannot tap {}: {}", target, Explain_Untappable(target)));
    }
    Tap_At(*point);
}

void Playtest::Tap_At(Vec2 point) {
    engine::input().pointer_down(point);
    engine::input().pointer_up(point);
    // The press, the release, and two frames for what the tap opened to come into sight.
    Step(4);
}

void Playtest::Drag(Vec2 from, Vec2 to, float seconds) {
    engine::input().pointer_down(from);
    Step();
    // Even 0 seconds makes one move. Counting from 1 leaves out the start, which is already
    // pressed, and ends exactly on `to`: 4 frames give 0.25, 0.5, 0.75 and 1.
    const int frames = std::max(To_Frames(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        engine::input().pointer_move(glm::mix(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    engine::input().pointer_up(to);
    Step();
}

void Playtest::Wheel(Vec2 point, float notches) {
    // The scroll carries no position, so the pointer has to be moved first.
    engine::input().pointer_move(point);
    engine::input().scroll(notches);
    Step();
}

void Playtest::Require_Focus() const {
    if (!engine::input().wants_text()) throw Playtest_Failure("no text field has the focus");
}

void Playtest::Type(std::string text) {
    Require_Focus();
    engine::input().type(std::move(text));
    Step();
}

void Playtest::Press(engine::Key key) {
    Require_Focus();
    engine::input().key_down(key);
    Step();
}

void Playtest::Shot(const std::filesystem::path& file, int width) {
    if (width < 1 || width > kWidestShot) throw Playtest_Failure(fmt::format("no picture is {} pixels wide", width));
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const Vec2 canvas = engine::canvas_size();
    // A canvas of 1080 x 1920 at width 540 gives a height of 960.
    const int height = engine::to_int(std::round(width * canvas.y / canvas.x));
    engine::save_png(engine::take_screenshot(width, height).picture, file);
    // Drawing the picture runs no Step, so a failure logged meanwhile has to be looked for here.
    Require_No_Failure();
}

void Playtest::Set_Window(int width, int height) {
    if (width < 1 || height < 1) throw Playtest_Failure(fmt::format("no window is {} x {}", width, height));
    engine::Canvas::fit_to(Vec2(width, height));
    Step();
}

std::optional<std::string> Playtest::Saved(std::string_view key) {
    const std::optional<engine::Preferences::Value> value = App().preferences().find(Stored_Key(key));
    if (!value) return std::nullopt;
    return std::visit([](const auto& held) { return fmt::to_string(held); }, *value);
}

void Playtest::Set(std::string_view key, std::string_view value) {
    const std::string stored = Stored_Key(key);
    engine::Preferences& preferences = App().preferences();
    const std::optional<int> number = Parse_Number<int>(value);
    const std::optional<engine::Preferences::Value> held = preferences.find(stored);
    // "12" becomes a number, while "12a" or a number too large for an int fails to parse and is
    // stored as text. A key that holds text keeps that type even for "12".
    if (number && !(held && std::holds_alternative<std::string>(*held))) {
        preferences.set_int(stored, *number);
    } else {
        preferences.set_string(stored, std::string(value));
    }
}
