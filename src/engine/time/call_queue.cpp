/*
 * Keeps each action in its component and a ticket with the due time in a heap, earliest first,
 * then by id. A pass collects the due tickets, then finds each call by its id. A ticket whose call
 * or owner is gone runs nothing.
 */
#include "engine/time/call_queue.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine {

void CallQueue::schedule(Component& owner, CallName name, Ticks delay, Ticks interval, Action action) {
    owner.calls_.push_back({name, ++last_id_, interval, std::move(action)});
    tickets_.push({clock().game_ticks() + delay, last_id_, owner});
}

void CallQueue::run_due() {
    // Gathered first, so that what these calls schedule waits for the next pass.
    for (const Ticks now = clock().game_ticks(); !tickets_.empty() && tickets_.top().due <= now; tickets_.pop()) {
        due_.push_back(tickets_.top());
    }
    for (const Ticket& ticket : due_) run(ticket);
    due_.clear();
}

void CallQueue::run(Ticket ticket) {
    if (!ticket.owner) return;
    auto& calls = ticket.owner->calls_;
    const auto find_call = [&] { return std::ranges::find(calls, ticket.id, &Component::PendingCall::id); };
    auto call = find_call();
    if (call == calls.end()) return;

    const CallName name = call->name;
    // Moved out so that the action outlives its entry if it cancels itself or makes calls_ grow.
    Action action = std::move(call->action);
    if (call->interval == 0) calls.erase(call);
    try {
        action();
    } catch (const std::exception& failure) {
        report_failure(fmt::format("{}, call {}: ", ticket.owner->object().name(), name.text), failure);
    }

    // Searched again, as the action may have added or removed calls.
    call = find_call();
    if (call == calls.end()) return;
    call->action = std::move(action);
    // Counted from the old due time, not from now: due at 7000 with interval 7000 and run at
    // 10000, it is next due at 14000.
    ticket.due += call->interval;
    tickets_.push(ticket);
}

}  // namespace engine
