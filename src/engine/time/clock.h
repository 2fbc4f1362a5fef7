#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// Time is counted in whole ticks, fine enough to hold a frame and a fixed step exactly, so that it never drifts.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 300'000;
inline constexpr int kUpdatesPerSecond = 60;
inline constexpr Ticks kTicksPerUpdate = kTicksPerSecond / kUpdatesPerSecond;
inline constexpr Ticks kTicksPerFixedStep = kTicksPerSecond / 50;

/// Negative spans and NaN count as none, and endless ones as some decades.
constexpr Ticks to_ticks(double seconds) {
    return seconds > 0 ? static_cast<Ticks>(std::min(seconds, 1e9) * kTicksPerSecond + 0.5) : 0;
}
constexpr float to_seconds(Ticks ticks) {
    return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond);
}

/// The loop's three times, in seconds since the application began: game time follows the time scale, unscaled time
/// ignores it, and real time goes on even while the application is held.
class Clock {
public:
    static constexpr float kFixedDelta = to_seconds(kTicksPerFixedStep);
    static constexpr float kRealDelta = to_seconds(kTicksPerUpdate);

    float time() const { return to_seconds(game_); }
    float unscaled_time() const { return to_seconds(unscaled_); }
    float real_time() const { return to_seconds(frame_ * kTicksPerUpdate); }

    /// Game time since the last update; inside a fixed step, the length of that step.
    float delta() const { return in_fixed_step_ ? kFixedDelta : to_seconds(game_delta_); }
    float unscaled_delta() const { return kRealDelta; }
    float fixed_delta() const { return kFixedDelta; }

    float time_scale() const { return scale_; }
    /// Takes effect from the next update.
    void set_time_scale(float scale) { scale_ = std::max(scale, 0.f); }

    std::int64_t frame() const { return frame_; }
    Ticks game_ticks() const { return game_; }
    Ticks game_delta_ticks() const { return game_delta_; }

    void begin_update(bool held) {
        ++frame_;
        unscaled_ += held ? 0 : kTicksPerUpdate;
        game_delta_ = held ? 0 : static_cast<Ticks>(kTicksPerUpdate * scale_ + 0.5f);
        game_ += game_delta_;
    }

    /// Begins the next fixed step when one is due.
    bool next_fixed_step() {
        in_fixed_step_ = fixed_ + kTicksPerFixedStep <= game_;
        if (in_fixed_step_) fixed_ += kTicksPerFixedStep;
        return in_fixed_step_;
    }

private:
    std::int64_t frame_ = 0;
    Ticks game_ = 0;
    Ticks game_delta_ = 0;
    Ticks unscaled_ = 0;
    Ticks fixed_ = 0;
    float scale_ = 1;
    bool in_fixed_step_ = false;
};

/// The running application's clock.
Clock& clock();

}  // namespace engine
