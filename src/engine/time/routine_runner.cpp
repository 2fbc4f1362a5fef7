/*
 * Runs a routine at once up to its first wait, then resumes it from two passes over one list: one
 * for the frame, one for its end. A waiting routine writes its wait into its entry, where the
 * passes read it. Stopping just empties the entry's owner; the next pass to begin destroys the
 * coroutine, so a routine can stop itself while it runs.
 */
#include "engine/time/routine_runner.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/scene/object.h"

namespace engine {

bool RoutineHandle::running() const {
    return app().routines().running(id_);
}

void RoutineHandle::stop() {
    app().routines().stop(std::exchange(id_, 0));
}

RoutineHandle RoutineRunner::start(Component& owner, Routine routine) {
    Entry& entry = entries_.emplace_back(Entry{++last_id_, owner, owner.routine_epoch_, std::move(routine)});
    // Must precede the first resume, since a wait writes through this pointer. List entries keep
    // their address while others come and go.
    entry.routine.handle_.promise().suspension = &entry.suspension;
    entry.suspension.innermost = entry.routine.handle_;
    resume(entry);

    RoutineHandle handle;
    handle.id_ = entry.id;
    return handle;
}

bool RoutineRunner::running(std::uint64_t id) const {
    const auto entry = std::ranges::find(entries_, id, &Entry::id);
    return entry != entries_.end() && entry->alive();
}

void RoutineRunner::stop(std::uint64_t id) {
    const auto entry = std::ranges::find(entries_, id, &Entry::id);
    if (entry != entries_.end()) entry->owner = nullptr;
}

void RoutineRunner::run_pass(bool end_of_frame) {
    entries_.remove_if([](const Entry& entry) { return !entry.alive(); });
    const bool held = app().held();
    const std::uint64_t last = last_id_;
    for (Entry& entry : entries_) {
        // Ids rise along the list, so this leaves out routines started during the pass, which have
        // already had their first run.
        if (entry.id > last) break;
        if (!entry.alive() || (held && !entry.owner->runs_while_held())) continue;
        if ((entry.suspension.wait.kind == Wait::Kind::EndOfFrame) != end_of_frame) continue;
        if (end_of_frame || wait_is_over(entry)) resume(entry);
    }
}

bool RoutineRunner::wait_is_over(Entry& entry) {
    if (entry.suspended_in_frame == clock().frame()) return false;
    Wait& wait = entry.suspension.wait;
    wait.remaining -= wait.kind == Wait::Kind::GameTime ? clock().game_delta_ticks() : kTicksPerUpdate;
    bool over = wait.remaining <= 0;
    // The condition overrides the count, which starts at 0 for such a wait; a condition that
    // throws stops the routine.
    if (wait.condition && !guarded("Routine condition: ", [&] { over = wait.condition(); })) entry.owner = nullptr;
    return over && entry.alive();
}

void RoutineRunner::resume(Entry& entry) {
    // Kept for the message below, as the routine may empty entry.owner by stopping itself.
    const Component& owner = *entry.owner;
    entry.suspension.innermost.resume();
    entry.suspended_in_frame = clock().frame();
    if (!entry.routine.handle_.done()) return;
    entry.owner = nullptr;
    if (entry.routine.handle_.promise().failure) {
        guarded(owner.object().name() + ", routine: ", [&] { entry.routine.await_resume(); });
    }
}

}  // namespace engine
