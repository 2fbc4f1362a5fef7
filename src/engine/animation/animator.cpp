/*
 * Runs the tween of one named recipe at a time. A state must be defined before the set_entry or
 * play that is to start it, for unknown names are passed over.
 */
#include "engine/animation/animator.h"

namespace engine {

Animator& Animator::define(std::string state, Recipe recipe) {
    std::erase_if(states_, [&](const State& known) { return known.name == state; });
    states_.push_back({std::move(state), std::move(recipe)});
    return *this;
}

Animator& Animator::set_entry(std::string state) {
    entry_ = std::move(state);
    if (current_.empty()) play(entry_);
    return *this;
}

Animator& Animator::set_real_time(bool real_time) {
    real_time_ = real_time;
    tween_.real_time(real_time);
    return *this;
}

bool Animator::has_state(std::string_view state) const {
    return std::ranges::find(states_, state, &State::name) != states_.end();
}

void Animator::play(std::string_view state) {
    const auto found = std::ranges::find(states_, state, &State::name);
    if (!running() || found == states_.end()) return;
    // Killed first, so that the old tween's on_kill cannot spoil the pose the new recipe sets.
    tween_.kill();
    current_ = found->name;
    tween_ = found->recipe(*this).real_time(real_time_);
}

void Animator::on_disable() {
    tween_.kill();
    current_.clear();
}

}  // namespace engine
