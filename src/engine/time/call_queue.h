#pragma once

#include <queue>

#include "engine/scene/component.h"

namespace engine {

/// Runs the components' delayed and repeating calls when they are due. A call lives in its component, so cancelling
/// it, or destroying the component, only leaves a stale ticket here.
class CallQueue {
public:
    void schedule(Component& owner, CallName name, Ticks delay, Ticks interval, Action action);
    void run_due();

private:
    struct Ticket {
        Ticks due;
        std::uint64_t id;
        Ref<Component> owner;

        bool operator>(const Ticket& other) const { return due != other.due ? due > other.due : id > other.id; }
    };

    void run(Ticket ticket);

    std::priority_queue<Ticket, std::vector<Ticket>, std::greater<>> tickets_;
    std::vector<Ticket> due_;
    std::uint64_t last_id_ = 0;
};

}  // namespace engine
