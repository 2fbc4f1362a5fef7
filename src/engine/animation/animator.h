#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

/// Plays one of its named states at a time. A state is a recipe: a function that sets the first pose and returns the
/// tween that carries on from it. Switching the animator off, or hiding it, kills that tween, so a recipe that must
/// leave a tidy pose does so in the tween's `on_kill`.
///
///     animator.define("Open", [&panel](Animator& owner) {
///         panel.set_scale(0.8f);
///         return tween::scale(owner, panel, 1, 0.2f).ease(Ease::OutBack);
///     });
class Animator final : public Component {
public:
    using Recipe = std::function<Tween(Animator&)>;

    /// Adds a state or replaces it. To go on to another, play it from the tween's `on_complete`.
    Animator& define(std::string state, Recipe recipe);
    /// The state that is played whenever the animator is switched on or shown.
    Animator& set_entry(std::string state);
    /// Whether states go on at time scale 0.
    Animator& set_real_time(bool real_time);

    bool has_state(std::string_view state) const;
    /// Starts a state from its beginning. Does nothing while the animator is off or hidden, or when the name is
    /// unknown.
    void play(std::string_view state);
    /// The state last played; empty when the animator is off.
    const std::string& state() const { return current_; }

private:
    struct State {
        std::string name;
        Recipe recipe;
    };

    void on_enable() override { play(entry_); }
    void on_disable() override;

    std::vector<State> states_;
    std::string entry_;
    std::string current_;
    Tween tween_;
    bool real_time_ = false;
};

}  // namespace engine
