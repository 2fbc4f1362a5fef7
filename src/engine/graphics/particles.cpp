/*
 * Plays an effect without storing its particles: each draw lists the births recent enough to
 * matter and works out their particles anew from seeds that stay the same. A restart sets the
 * seed, the start and the time at which births end; stopping only brings that end nearer. Trails
 * also need the places where the emitter has been, which drawing itself records.
 */
#include "engine/graphics/particles.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/particle.h"

namespace engine {
namespace {

Ticks ticks_now(const Effect& effect) {
    return effect.is_real_time ? clock().frame() * kTicksPerUpdate : clock().game_ticks();
}

struct Birth {
    double time;
    std::uint64_t serial;  ///< Tells the particle from all the others of its emitter.
    float turn;
};

/// Calls `visit` with every birth from `from` to `to`, in seconds since the effect began, the oldest first.
template <typename Visit>
void for_each_birth(const Effect& effect, const Emitter& emitter, double from, double to, Visit&& visit) {
    // A lasting particle is born once even in a looping effect, as it renews itself.
    const bool repeats = effect.loops && !emitter.is_lasting;
    const int first_cycle = repeats ? std::max(to_int(from / effect.duration), 0) : 0;
    const int last_cycle = repeats ? to_int(to / effect.duration) : 0;
    const double stream_seconds = effect.duration - emitter.delay;
    // A stream yields at least one particle per cycle, even where the rate comes to only 0.2.
    const int stream_count = emitter.rate > 0 ? std::max(to_int(stream_seconds * emitter.rate + 0.5), 1) : 0;

    for (int cycle = first_cycle; cycle <= last_cycle; ++cycle) {
        const double start = cycle * double{effect.duration} + emitter.delay;
        for (int i = 0; i < emitter.burst + stream_count; ++i) {
            const bool in_burst = i < emitter.burst;
            // Four streamed over 2 seconds come 0, 0.5, 1 and 1.5 seconds after the start.
            const double time = in_burst ? start : start + stream_seconds * (i - emitter.burst) / stream_count;
            if (time < from || time > to) continue;
            // A burst of four gets the turns 0, 0.25, 0.5 and 0.75; a lone or streamed particle
            // leaves its place to chance.
            const float turn = in_burst && emitter.burst > 1 ? static_cast<float>(i) / emitter.burst : -1;
            visit(Birth{time, static_cast<std::uint64_t>(cycle) << 32 | i, turn});
        }
    }
}

}  // namespace

Particles::Particles(std::string_view effect_name) : effect_(effect(effect_name)) {
    set_sorting_order(effect_.sorting_order);
}

void Particles::play(Action done) {
    restart();
    // The action of an earlier call must not fire for the new run.
    done_.kill();
    if (done) done_ = after(effect_.duration, std::move(done)).real_time(effect_.is_real_time);
}

// Particles already born live out their lives, except lasting ones, which vanish at once.
void Particles::stop() {
    done_.kill();
    // Just short of now, so that a burst due this very moment is held back too.
    emits_until_ = std::min(emits_until_, elapsed() - 1e-6);
}

bool Particles::playing() const {
    return running() && elapsed() < emits_until_;
}

float Particles::duration() const {
    return effect_.duration;
}

bool Particles::loops() const {
    return effect_.loops;
}

void Particles::draw(Painter& painter) const {
    const double now = elapsed();
    if (now > emits_until_ + effect_.longest_life) return;
    // Recorded before the emitters draw, since a particle born right now needs a footprint no
    // older than itself.
    if (std::ranges::any_of(effect_.emitters, &Emitter::leaves_trail)) leave_footprint(painter.transform().origin, now);

    // Seeded alike at every draw, so each emitter keeps its seed from frame to frame.
    Random seeds(seed_);
    for (const Emitter& emitter : effect_.emitters) draw_emitter(painter, emitter, seeds.next(), now);
}

std::optional<Rect> Particles::local_bounds() const {
    return Rect::around({}, Vec2{2 * effect_.reach});
}

void Particles::on_enable() {
    Drawable::on_enable();
    restart();
}

void Particles::restart() {
    seed_ = cosmetic_random().next();
    started_at_ = ticks_now(effect_);
    emits_until_ = effect_.loops ? std::numeric_limits<double>::infinity() : effect_.duration;
    // Their times count from the former start.
    footprints_.clear();
}

double Particles::elapsed() const {
    return static_cast<double>(ticks_now(effect_) - started_at_) / kTicksPerSecond;
}

void Particles::draw_emitter(Painter& painter, const Emitter& emitter, std::uint64_t seed, double now) const {
    if (emitter.is_lasting && now > emits_until_) return;
    const Painter::Scope scope(painter);
    const Affine frame = painter.transform();
    // Anything born earlier than this is dead even at the longest life.
    const double oldest = emitter.is_lasting ? 0 : now - emitter.life.high;
    for_each_birth(effect_, emitter, oldest, std::min(now, emits_until_), [&](const Birth& birth) {
        const Particle particle =
            Particle::at(emitter, seed + birth.serial, birth.turn, static_cast<float>(now - birth.time));
        if (!particle.sprite) return;
        // The particle keeps the origin it was born at, while the axes are those of now.
        if (emitter.leaves_trail) painter.set_transform({frame.x, frame.y, position_at(birth.time)});
        painter.draw_piece(particle.sprite, Affine::from(particle.position, particle.degrees, Vec2{particle.scale}),
                           {.color = particle.color * color(), .blend = emitter.blend});
    });
}

void Particles::leave_footprint(Vec2 position, double now) const {
    // Replacing a footprint of the same time keeps the times distinct, so that `position_at` does
    // not divide by zero.
    std::erase_if(footprints_,
                  [&](const Footprint& old) { return old.time == now || old.time < now - effect_.longest_life; });
    footprints_.push_back({now, position});
}

Vec2 Particles::position_at(double time) const {
    // With footprints at 1.0 and 1.1 seconds, a birth at 1.05 lies halfway between them; one from
    // before the first footprint is put on that footprint.
    const auto next = std::ranges::lower_bound(footprints_, time, {}, &Footprint::time);
    if (next == footprints_.begin()) return next->position;
    const Footprint& before = next[-1];
    return glm::mix(before.position, next->position,
                    static_cast<float>((time - before.time) / (next->time - before.time)));
}

}  // namespace engine
