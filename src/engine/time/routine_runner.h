#pragma once

#include <list>

#include "engine/scene/component.h"

namespace engine {

/// Keeps the started routines and resumes them, in the order they were started, when their waits are over.
class RoutineRunner {
public:
    RoutineHandle start(Component& owner, Routine routine);
    bool running(std::uint64_t id) const;
    void stop(std::uint64_t id);

    void run_frame() { run_pass(false); }
    void run_end_of_frame() { run_pass(true); }

private:
    struct Entry {
        std::uint64_t id;
        Ref<Component> owner;  // emptied to stop the routine
        std::uint32_t owner_epoch;
        Routine routine;
        Suspension suspension;
        std::int64_t suspended_in_frame = 0;

        bool alive() const { return owner && owner->routine_epoch_ == owner_epoch; }
    };

    void run_pass(bool end_of_frame);
    static bool wait_is_over(Entry& entry);
    static void resume(Entry& entry);

    std::list<Entry> entries_;
    std::uint64_t last_id_ = 0;
};

}  // namespace engine
