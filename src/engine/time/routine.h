// Routines: coroutines that wait across frames.
//
//     Routine Door::Blink() {
//         co_await wait::seconds(0.5f);
//         co_await Fade();  // another routine
//     }
//     start_routine(Blink());
//
// Write them as member or free functions that take their arguments by value; a lambda's captures do not outlive a wait.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/scene/ref.h"
#include "engine/time/clock.h"

namespace engine {

/// What a suspended routine is waiting for. Every wait but the end of the frame lasts at least until the next frame.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };

    Kind kind = Kind::RealTime;
    Ticks remaining = 0;
    std::function<bool()> condition;
};

/// Where a chain of routines, each awaiting the next, stands.
struct Suspension {
    Wait wait;
    std::coroutine_handle<> innermost;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Suspension* suspension = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ReturnToCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
            };
            return ReturnToCaller{};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle_.promise().suspension = caller.promise().suspension;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Stops a started routine. Safe when empty, when the routine has ended, and from inside the routine.
class RoutineHandle {
public:
    bool running() const;
    void stop();

private:
    friend class RoutineRunner;
    std::uint64_t id_ = 0;
};

namespace wait {

struct [[nodiscard]] Awaiter : std::suspend_always {
    explicit Awaiter(Wait what) : wait(std::move(what)) {}
    void await_suspend(Routine::Handle routine) { *routine.promise().suspension = {std::move(wait), routine}; }

    Wait wait;
};

inline Awaiter seconds(float game_seconds) {
    return Awaiter({Wait::Kind::GameTime, to_ticks(game_seconds)});
}
inline Awaiter real_seconds(float span) {
    return Awaiter({Wait::Kind::RealTime, to_ticks(span)});
}
inline Awaiter frame() {
    return Awaiter({});
}
inline Awaiter end_of_frame() {
    return Awaiter({Wait::Kind::EndOfFrame});
}
/// Tests `condition` once a frame, from the next frame on.
inline Awaiter until(std::function<bool()> condition) {
    return Awaiter({.condition = std::move(condition)});
}

/// Loading by address: resumes in a later frame with whatever `find()` then returns.
template <class Find>
auto load(Find find) {
    struct Loader : Awaiter {
        auto await_resume() { return fetch(); }
        Find fetch;
    };
    return Loader{frame(), std::move(find)};
}

}  // namespace wait
}  // namespace engine
