#pragma once

#include <chrono>

#include "engine/time/clock.h"

namespace engine {

/// Says how many updates are due, so that the game runs sixty a second whatever the display does.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr int kMostUpdatesPerFrame = 4;

    explicit FramePacer(Time now) : origin_(now) {}

    /// Counts the due updates as done. A longer backlog is forgiven: the game slows down rather than jumps.
    int take_due(Time now) {
        int due = 0;
        for (; next_due() <= now; ++done_) {
            if (due++ < kMostUpdatesPerFrame) continue;
            *this = FramePacer(now);
            done_ = Updates{1};
            return kMostUpdatesPerFrame;
        }
        return due;
    }

    Time next_due() const { return origin_ + std::chrono::ceil<Time::duration>(done_); }

private:
    using Updates = std::chrono::duration<std::int64_t, std::ratio<1, kUpdatesPerSecond>>;

    Time origin_;
    Updates done_{0};
};

}  // namespace engine
