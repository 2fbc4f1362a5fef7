#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signal.h"
#include "engine/time/clock.h"

namespace engine {

class CallQueue;
class Preferences;
class RoutineRunner;
class TweenRunner;
class World;

/// A date and time as the player's wall clock shows it.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
LocalTime system_local_time();

/// One run of the game. It owns everything, so destroying it and making another is a restart. It needs no window:
/// whoever drives it calls `update` sixty times a second. Only one exists at a time.
class Application : public Tracked {
public:
    struct Config {
        std::filesystem::path asset_dir;
        std::filesystem::path data_dir;    // saves; when empty, preferences are kept in memory only
        std::filesystem::path state_dir;   // the log; when empty, none is written
        std::filesystem::path config_dir;  // the player's settings
        std::string log_name = "game.log";
        std::uint64_t seed = 1;
        std::function<LocalTime()> wall_clock = system_local_time;
    };

    explicit Application(Config config);
    /// Quits: raises `quitting`, runs the last hooks of every object and commits the preferences.
    ~Application() override;

    static bool exists() { return current_ != nullptr; }

    void update();

    const Config& config() const { return config_; }
    std::filesystem::path asset_path(std::string_view name) const { return config_.asset_dir / name; }
    LocalTime now() const { return config_.wall_clock(); }

    Logger& logger() { return logger_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Random& cosmetic_random() { return cosmetic_random_; }
    Scenes& scenes() { return scenes_; }
    World& world() { return *world_; }
    CallQueue& calls() { return *calls_; }
    RoutineRunner& routines() { return *routines_; }
    TweenRunner& tweens() { return *tweens_; }

    /// Opens the store on first use, and throws FatalError when it cannot: ask for it once before the first scene.
    Preferences& preferences();

    /// The application's one T, default-constructed on first use and destroyed after every object. This is where
    /// systems, tables and channels live instead of in statics.
    template <class T>
    T& state() {
        static const std::size_t index = next_state_index();
        if (index >= states_.size() || !states_[index]) [[unlikely]] {
            adopt_state(index, State(new T(), [](void* owned) { delete static_cast<T*>(owned); }));
        }
        return *static_cast<T*>(states_[index]);
    }

    /// Runs `action` in the next update, whatever the time scale and also while held, unless `owner` is gone by then.
    void post(Owner owner, Action action);

    /// Holds the game for as long as the returned token lives, without touching the time scale: game time stands still,
    /// and only the interface and objects marked with Object::set_runs_while_held are updated.
    using Hold = std::unique_ptr<Tracked>;
    [[nodiscard]] Hold hold();
    bool held() const;

    /// Asks whoever drives the application to end it.
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    /// For the platform layer: they raise the signals below and commit the preferences.
    void set_paused(bool paused);
    void set_focused(bool focused);

    Signal<bool> pause_changed;
    Signal<bool> focus_changed;
    Signal<> quitting;

private:
    friend Application& app();

    using State = std::unique_ptr<void, void (*)(void*)>;
    struct Posted {
        Owner owner;
        Action action;
    };

    static std::size_t next_state_index();
    void adopt_state(std::size_t index, State state);
    void run_posted();
    void commit_preferences();

    static inline Application* current_ = nullptr;

    Config config_;
    Logger logger_;
    Clock clock_;
    Random random_;
    Random cosmetic_random_;
    Scenes scenes_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<CallQueue> calls_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<TweenRunner> tweens_;
    std::unique_ptr<World> world_;
    std::vector<void*> states_;        // by type index
    std::vector<State> owned_states_;  // in creation order
    std::vector<Posted> posted_, posted_now_;
    std::vector<Owner> holds_;
    bool quit_requested_ = false;
};

/// The running application.
inline Application& app() {
    return *Application::current_;
}

}  // namespace engine
