#pragma once

#include <deque>

#include "engine/time/clock.h"
#include "engine/time/tween.h"

namespace engine {

/// Stores the tweens and steps them once a frame, in the order they were made.
class TweenRunner {
public:
    struct Node;

    /// One member of a sequence.
    struct Step {
        Node* node;
        Ticks start;
    };

    struct Node {
        std::uint32_t index = 0;
        std::uint32_t generation = 1;
        Owner owner;
        std::int64_t made_in_frame = 0;

        Ticks duration = 0;  // of one loop
        Ticks delay = 0;
        int loops = 1;
        Loop loop_kind = Loop::Restart;
        Ease ease = Ease::OutQuad;
        bool real_time = false;

        Ticks elapsed = 0;
        int loops_done = 0;
        bool paused = false;
        bool started = false;
        bool ended = false;
        bool nested = false;  // played by a sequence, which also frees it
        bool passed = false;  // a nested node that the current loop of its sequence is done with

        Ref<Tracked> target;
        tween::Property access{};
        tween::Property::Value from{}, to{};
        float shake_strength = 0;
        std::function<void(float)> apply;

        std::vector<Step> steps;
        Ticks last_step_start = 0;

        Action on_update, on_loop, on_complete, on_kill;

        /// An endless step counts as one loop of its sequence's length.
        Ticks length() const { return delay + duration * std::max(loops, 1); }
    };

    Node& create(Owner owner, float seconds);
    /// Null for a tween that has ended.
    Node* find(Tween tween);
    static Tween handle_of(const Node& node);

    void add_step(Tween sequence, Tween step, bool join);
    static void kill(Node& node);

    void run_frame();

private:
    void release(Node& node);

    std::deque<Node> nodes_;
    std::vector<Node*> free_;
    std::vector<Node*> playing_;
};

}  // namespace engine
