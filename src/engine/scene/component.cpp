/*
 * Carries a component through its life: creation once, then enabling and disabling as its own
 * switch and its object's activity change. Both kinds of change end in refresh, which compares the
 * wanted state with the current one and runs only the hooks that are due. Delayed calls and
 * routines are handed to the application's queue and runner.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/call_queue.h"
#include "engine/time/routine_runner.h"

namespace engine {

Vec2 Component::position() const {
    return object_->position();
}

bool Component::runs_while_held() const {
    return object_->runs_while_held();
}

void Component::set_enabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::call_later(CallName name, float delay, Action action) {
    app().calls().schedule(*this, name, to_ticks(delay), 0, std::move(action));
}

void Component::call_every(CallName name, float delay, float interval, Action action) {
    // At least one tick, because an interval of 0 marks a single call.
    app().calls().schedule(*this, name, to_ticks(delay), std::max<Ticks>(to_ticks(interval), 1), std::move(action));
}

void Component::cancel_calls(CallName name) {
    std::erase_if(calls_, [&](const PendingCall& call) { return call.name == name; });
}

bool Component::has_call(CallName name) const {
    return std::ranges::find(calls_, name, &PendingCall::name) != calls_.end();
}

RoutineHandle Component::start_routine(Routine routine) {
    return object_->active() ? app().routines().start(*this, std::move(routine)) : RoutineHandle{};
}

void Component::refresh() {
    if (building_) return;
    if (!created_ && object_->active()) {
        // Set before the hook, so that a nested refresh from inside it cannot run it twice.
        created_ = true;
        run_hook(&Component::on_create);
    }
    // Read after the creation hook, which may itself switch the object or the component off.
    const bool should_run = enabled_ && object_->active();
    if (should_run == running_) return;
    running_ = should_run;
    if (running_) app().world().enlist(*this);
    run_hook(running_ ? &Component::on_enable : &Component::on_disable);
}

void Component::run_hook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& failure) {
        // A throwing hook is reported under the object's name, and the flags set before it stay
        // set.
        report_failure(object_->name() + ": ", failure);
    }
}

}  // namespace engine
