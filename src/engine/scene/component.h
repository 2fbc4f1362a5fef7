#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"

namespace engine {

class Object;

/// The name of a delayed call: a string literal.
struct CallName {
    consteval CallName(const char* literal) : text(literal) {}
    std::string_view text;
    bool operator==(const CallName&) const = default;
};

/// A piece of behaviour or data on an Object, made with Object::add. Override the hooks that are needed (privately, if
/// no subclass calls them); a component pays only for the per-frame hooks it overrides. The engine guards every hook.
class Component : public Tracked {
public:
    /// Not yet available in the constructor: use on_create.
    Object& object() const { return *object_; }

    /// The object's world position.
    Vec2 position() const;

    /// This component's own switch.
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);

    /// True from on_enable until on_disable.
    bool running() const { return running_; }

    bool runs_while_held() const override;

    /// Calls `action` after `delay` seconds of game time. Calls of one name stack, and survive deactivation.
    void call_later(CallName name, float delay, Action action);
    /// Calls `action` after `delay`, and then every `interval` seconds of game time until cancelled.
    void call_every(CallName name, float delay, float interval, Action action);
    /// Drops every pending call of that name.
    void cancel_calls(CallName name);
    void cancel_all_calls() { calls_.clear(); }
    bool has_call(CallName name) const;

    /// Calls `action` after `seconds` of game time (or real time: `.real_time()`), unless the tween is killed first.
    Tween after(float seconds, Action action) { return tween::delay(*this, seconds, std::move(action)); }

    /// Runs `routine` up to its first wait and keeps it going until it ends, is stopped or the object is deactivated.
    /// On an inactive object it does not run at all.
    RoutineHandle start_routine(Routine routine);
    void stop_all_routines() { ++routine_epoch_; }

    /// The first time the object is active, after its template has finished.
    virtual void on_create() {}
    virtual void on_enable() {}
    /// Once, after every creation hook of the scene and before the first frame.
    virtual void on_start() {}
    virtual void on_fixed_update() {}
    virtual void on_update() {}
    virtual void on_late_update() {}
    /// On deactivation, before destruction and at quit.
    virtual void on_disable() {}
    virtual void on_destroy() {}

    // Notices for caches. They come at once, also while inactive, and must do no more than take note.

    /// The world transform changed since it was last read.
    virtual void on_moved() {}
    /// This object, or one above it, got another parent.
    virtual void on_parent_changed() {}
    /// A child was added, removed, reordered, shown or hidden.
    virtual void on_children_changed() {}

private:
    friend class Object;
    friend class World;
    friend class CallQueue;
    friend class RoutineRunner;

    enum Tick : std::uint8_t { kFixedTick, kFrameTick, kLateTick, kTickCount };

    // A hook that T does not override still has Component's own type; a private override cannot even be named.
    template <class T>
    static constexpr std::uint8_t ticks_of() {
        using Inherited = void (Component::*)();
        constexpr bool no_fixed = requires {
            requires std::is_same_v<decltype(&T::on_fixed_update), Inherited>;
        };
        constexpr bool no_frame = requires {
            requires std::is_same_v<decltype(&T::on_update), Inherited>;
        };
        constexpr bool no_late = requires {
            requires std::is_same_v<decltype(&T::on_late_update), Inherited>;
        };
        return !no_fixed << kFixedTick | !no_frame << kFrameTick | !no_late << kLateTick;
    }

    struct PendingCall {
        CallName name;
        std::uint64_t id;
        Ticks interval;  // 0 for a single call
        Action action;
    };

    /// Raises whichever of the create, enable and disable hooks are due.
    void refresh();
    void run_hook(void (Component::*hook)());

    Object* object_ = nullptr;
    std::vector<PendingCall> calls_;
    std::uint32_t routine_epoch_ = 0;
    std::uint8_t ticks_ = 0;
    std::uint8_t listed_ticks_ = 0;
    bool building_ = true;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
};

}  // namespace engine
