// The real game without a window, played by the taps that a player would make, as fast as it will go.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "app/game.h"
#include "engine/storage/files.h"
#include "engine/ui/input.h"
#include "playtest/target.h"

// A failed expectation, a time-out or a guarded failure.
class Playtest_Failure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Points are in canvas pixels, from the middle of the screen with y up; seconds are real ones. Targets are described in
// target.h. Whatever runs frames throws Playtest_Failure as soon as the game has had a guarded failure.
class Playtest {
public:
    struct Options {
        std::uint64_t seed = 1;
        // When empty, a fresh temporary folder that is removed afterwards.
        std::filesystem::path data_dir;
        engine::LocalTime now = std::chrono::local_days{std::chrono::year{2027} / 1 / 5} + std::chrono::hours{9};
        // Runs before the first frame of every launch.
        std::function<void(engine::Application&)> start = Start_Game;
        // When empty, the assets of this build.
        std::filesystem::path asset_dir;
        // When given, it replaces the clock that starts at `now` and moves with the frames.
        std::function<engine::LocalTime()> wall_clock;
        // For a test that provokes guarded failures, and counts them itself.
        bool tolerates_failures = false;
    };

    static constexpr float kUntilSeconds = 30;
    static constexpr float kTapPatienceSeconds = 1;
    static constexpr float kDragSeconds = 0.3f;
    static constexpr int kShotWidth = 540;

    // Launches the game and runs its first frame.
    Playtest() : Playtest(Options{}) {}
    explicit Playtest(Options options);
    ~Playtest();

    engine::Application& App() { return m_Application.value(); }
    const std::filesystem::path& Data_Dir() const { return m_Options.data_dir; }
    // Of all launches together.
    std::int64_t Frames() const { return m_Frames; }

    // Real seconds played, over all launches.
    double Seconds() const { return static_cast<double>(m_Frames) / engine::kUpdatesPerSecond; }

    // Whether a line of the log reports that something went wrong: an error, but not the profile's note of a save nor
    // the avatars' note of the level they go by.
    static bool Is_Error(engine::LogLevel level, std::string_view line);

    void Step(int frames = 1);
    void Wait(float seconds);
    // Runs until `done`, and returns whether that happened in time.
    bool Wait_For(const std::function<bool()>& done, float seconds);
    void Until(std::string_view target, float seconds = kUntilSeconds);
    void Until_No(std::string_view target, float seconds = kUntilSeconds);

    bool Sees(std::string_view target) const { return !Find_Targets(target).empty(); }
    bool Can_Tap(std::string_view target) const { return Find_Tap_Point(target).has_value(); }
    void Expect(std::string_view target) const;
    void Expect_No(std::string_view target) const;

    // Waits a moment, if need be, for the target to come within reach.
    void Tap(std::string_view target, float patience = kTapPatienceSeconds);
    void Tap_At(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = kDragSeconds);
    void Wheel(Vec2 point, float notches);
    // Both need a text field that has the focus.
    void Type(std::string text);
    void Press(engine::Key key);

    // `width` is in pixels; the height follows the window's shape.
    void Shot(const std::filesystem::path& file, int width = kShotWidth);
    // The shape of the window that the game is drawn for, which is that of the canvas until this is called.
    void Set_Window(int width, int height);

    // A key is given as it is stored, or as the game names it: "KEY" or "KEY:child".
    std::optional<std::string> Saved(std::string_view key);
    // Whole numbers are stored as such, unless the key holds a text. The game may not notice before a restart.
    void Set(std::string_view key, std::string_view value);

    void Move_Clock(std::chrono::seconds by) { m_Options.now += by; }
    // Quits and launches again on the same saves.
    void Restart();
    // Quits, and fails if the game's last hooks do. Nothing can be played after it.
    void Quit();

private:
    void Launch();
    void Require_No_Failure() const;
    void Require_Focus() const;

    Options m_Options;
    std::optional<engine::TemporaryFolder> m_Temporary_Folder;
    std::int64_t m_Frames = 0;  // of all launches together: they move the wall clock
    std::uint64_t m_Launches = 0;
    std::optional<engine::Application> m_Application;
};
