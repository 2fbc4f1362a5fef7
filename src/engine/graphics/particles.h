#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/drawable.h"

namespace engine {

struct Effect;
struct Emitter;

/// Plays an effect of assets/effects/, starting afresh whenever it is enabled. It is never updated: its particles are
/// worked out from the clock when they are drawn.
class Particles : public Drawable {
public:
    /// Throws when there is no such effect.
    explicit Particles(std::string_view effect_name);

    /// Starts from the beginning. `done` runs after `duration`, also for a loop, unless it is played again or stopped.
    void play(Action done = {});
    /// Emits no more; the particles that are in the air live on.
    void stop();
    /// Whether it is still emitting.
    bool playing() const;
    float duration() const;
    bool loops() const;

    void draw(Painter& painter) const override;
    std::optional<Rect> local_bounds() const override;
    void on_enable() override;

private:
    struct Footprint {
        double time;
        Vec2 position;
    };

    void restart();
    double elapsed() const;
    void draw_emitter(Painter& painter, const Emitter& emitter, std::uint64_t seed, double now) const;
    void leave_footprint(Vec2 position, double now) const;
    Vec2 position_at(double time) const;

    const Effect& effect_;
    std::uint64_t seed_ = 0;
    Ticks started_at_ = 0;
    double emits_until_ = 0;
    Tween done_;
    mutable std::vector<Footprint> footprints_;  ///< Where it was lately drawn, for the particles that stay behind.
};

}  // namespace engine
