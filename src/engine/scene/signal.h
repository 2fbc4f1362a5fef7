#pragma once

#include <algorithm>
#include <list>

#include "engine/scene/ref.h"

namespace engine {

/// Names one listener of a Signal.
enum class Connection : std::uint32_t { None };

/// An event with listeners that run in the order they connected and die with their owners. A listener may connect,
/// disconnect or emit again; one connected during a notice first hears the next. A listener's failure ends the notice
/// and reaches whoever emitted it.
template <class... Args>
class Signal {
public:
    Connection connect(Owner owner, std::function<void(Args...)> handler) {
        prune();
        listeners_.push_back({owner, Connection{++last_id_}, std::move(handler)});
        return listeners_.back().id;
    }

    template <class T, class Base, class Result>
    Connection connect(T& owner, Result (Base::*handler)(Args...)) {
        return connect(owner, [&owner, handler](Args... args) { (owner.*handler)(args...); });
    }

    /// Removes every listener of `owner`.
    void disconnect(Owner owner) {
        remove_if([&](const Listener& listener) { return listener.owner == owner; });
    }
    void disconnect(Connection id) {
        remove_if([&](const Listener& listener) { return listener.id == id; });
    }
    void clear() {
        remove_if([](const Listener&) { return true; });
    }

    bool empty() const {
        return std::ranges::none_of(listeners_, [](const Listener& listener) { return bool(listener.owner); });
    }

    void emit(Args... args) {
        const Notice notice(depth_);
        const Connection last{last_id_};
        for (Listener& listener : listeners_) {
            if (listener.id > last) break;
            if (listener.owner) listener.handler(args...);
        }
    }

private:
    struct Listener {
        Owner owner;
        Connection id;
        std::function<void(Args...)> handler;
    };

    struct Notice {
        explicit Notice(int& counter) : depth(++counter) {}
        ~Notice() { --depth; }
        int& depth;
    };

    template <class Predicate>
    void remove_if(Predicate matches) {
        for (Listener& listener : listeners_) {
            if (matches(listener)) listener.owner = nullptr;
        }
        prune();
    }

    // A handler may be running during a notice, so nothing is freed until the notice is over.
    void prune() {
        if (depth_ == 0) listeners_.remove_if([](const Listener& listener) { return !listener.owner; });
    }

    std::list<Listener> listeners_;
    std::uint32_t last_id_ = 0;
    int depth_ = 0;
};

}  // namespace engine
