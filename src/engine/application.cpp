/*
 * Drives the game one update at a time and owns the systems it is built from. An update advances
 * the clock, then runs input, posted actions, fixed steps, frame work, late hooks and the pending
 * scene change, in that order. Per-type states are created on demand and torn down newest first.
 * Failures in posted actions and signal listeners are reported, not passed on.
 */
#include "engine/application.h"

#include <algorithm>
#include <ctime>

#include "engine/animation/rig.h"
#include "engine/audio/audio.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/time/call_queue.h"
#include "engine/time/routine_runner.h"
#include "engine/time/tween_runner.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

std::filesystem::path prepare_log_file(const Application::Config& config) {
    if (config.state_dir.empty()) return {};
    require_writable_folder(config.state_dir);
    return config.state_dir / config.log_name;
}

}  // namespace

LocalTime system_local_time() {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at this instant, daylight saving included: with `tm_gmtoff`
    // at 7200, 10:00 UTC becomes 12:00.
    return LocalTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

Clock& clock() {
    return app().clock();
}
Random& random() {
    return app().random();
}
Random& cosmetic_random() {
    return app().cosmetic_random();
}

// `app()` cannot reach this object until the body has run, so no member may use it while being
// constructed. The complemented seed always differs from the seed itself.
Application::Application(Config config)
    : config_(std::move(config)),
      logger_(prepare_log_file(config_)),
      random_(config_.seed),
      cosmetic_random_(~config_.seed),
      calls_(std::make_unique<CallQueue>()),
      routines_(std::make_unique<RoutineRunner>()),
      tweens_(std::make_unique<TweenRunner>()),
      world_(std::make_unique<World>()) {
    if (current_) throw std::logic_error("an application is already running");
    current_ = this;
}

Application::~Application() {
    guarded("Quit: ", [&] { quitting.emit(); });
    world_->destroy_all(World::Sweep::Everything);
    commit_preferences();
    routines_.reset();
    // Each slot is nulled before `last` is destroyed. A destructor that asks for a state already
    // gone therefore gets a new one, which joins the list and is destroyed by a later pass.
    while (!owned_states_.empty()) {
        const State last = std::move(owned_states_.back());
        owned_states_.pop_back();
        std::ranges::replace(states_, last.get(), nullptr);
    }
    // Cleared only now because hooks, listeners and state destructors may still call `app()`.
    current_ = nullptr;
}

void Application::update() {
    clock_.begin_update(held());

    input().update();

    run_posted();
    world_->run_start_hooks();

    while (clock_.next_fixed_step()) {
        world_->run_fixed_hooks();
        state<Physics>().raise_trigger_events();
    }

    calls_->run_due();
    world_->run_start_hooks();
    world_->run_frame_hooks();
    routines_->run_frame();
    tweens_->run_frame();

    state<Navigation>().move_agents();

    state<RigSystem>().update();

    world_->run_late_hooks();
    routines_->run_end_of_frame();
    world_->destroy_doomed();
    scenes_.apply_pending_change();
    // Once more, so that nothing is ever drawn before it has started.
    world_->run_start_hooks();

    Layout::settle_all();

    if (preferences_) preferences_->commit_without_stalling();
}

Preferences& Application::preferences() {
    if (!preferences_) {
        const std::filesystem::path& folder = config_.data_dir;
        if (!folder.empty()) require_writable_folder(folder);
        preferences_ = std::make_unique<Preferences>(folder.empty() ? folder : folder / "preferences.db");
    }
    return *preferences_;
}

void Application::commit_preferences() {
    if (preferences_) preferences_->commit();
}

std::size_t Application::next_state_index() {
    // Shared by the whole process, so a type keeps its index when one application follows another.
    static std::size_t count = 0;
    return count++;
}

void Application::adopt_state(std::size_t index, State state) {
    if (index >= states_.size()) states_.resize(index + 1);
    states_[index] = state.get();
    owned_states_.push_back(std::move(state));
}

void Application::post(Owner owner, Action action) {
    posted_.push_back({owner, std::move(action)});
}

void Application::run_posted() {
    // Swapped first, so that an action posted by a running action waits for the next update and
    // the list being walked never grows. Owners are tested one by one, so an action can still
    // cancel a later one by destroying its owner.
    posted_now_.swap(posted_);
    for (const Posted& posted : posted_now_) {
        if (posted.owner) guarded("Posted action: ", posted.action);
    }
    posted_now_.clear();
}

Application::Hold Application::hold() {
    erase_dead(holds_);
    Hold token = std::make_unique<Tracked>();
    holds_.push_back(*token);
    return token;
}

bool Application::held() const {
    // Entries of released tokens stay listed until the next `hold`, hence the test.
    return std::ranges::any_of(holds_, [](const Owner& token) { return bool(token); });
}

void Application::set_paused(bool paused) {
    if (AudioDevice* sound = state<Audio>().device.get()) sound->set_paused(paused);
    // Guarded so that a throwing listener cannot prevent the commit below.
    guarded("Pause: ", [&] { pause_changed.emit(paused); });
    commit_preferences();
}

void Application::set_focused(bool focused) {
    guarded("Focus: ", [&] { focus_changed.emit(focused); });
    commit_preferences();
}

}  // namespace engine
