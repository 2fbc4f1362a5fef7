/*
 * Works out a particle from its emitter, seed, turn and age alone, by making the same random rolls
 * in the same order at every call. The rolls fix its life, place, launch and looks, and the age
 * then moves it along a closed formula. Adding, removing or reordering a roll changes those after
 * it.
 */
#include "engine/graphics/particle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace engine {
namespace {

float roll(Random& dice, Emitter::Range range) {
    return dice.range(range.low, range.high);
}

// The keys are spaced evenly over the life, and there must be at least one. With three keys, a
// progress of 0.75 gives position 1.5, halfway between the second and the third.
template <typename T>
T sample(const std::vector<T>& keys, float progress) {
    const float position = progress * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    using std::lerp;
    return lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], position - static_cast<float>(index));
}

/// The particle's place on the emitter's shape, about its centre.
Vec2 place_on_shape(const Emitter& emitter, Random& dice, float turn, float age) {
    const float first = dice.range(0.0f, 1.0f);
    const float second = dice.range(0.0f, 1.0f);
    const float orbited = roll(dice, emitter.orbit) * age;
    switch (emitter.shape) {
        case Emitter::Shape::Circle:
            // The root spreads particles evenly over the area: a roll of 0.25 lands at half the
            // extent, within which lies a quarter of the disc.
            return direction_of(first * 360 + orbited) * emitter.extent * std::sqrt(second);
        case Emitter::Shape::Ring:
            return direction_of((turn < 0 ? first : turn) * 360 + orbited) * emitter.extent;
        case Emitter::Shape::Box:
            return Vec2{2 * first - 1, 2 * second - 1} * emitter.extent;
        case Emitter::Shape::Point:
            break;
    }
    return {};
}

struct Flight {
    Vec2 distance;
    Vec2 velocity;
};

/// The exact solution of v' = gravity - drag v.
Flight fly(Vec2 launch, Vec2 gravity, float drag, float age) {
    // The formula below divides by the drag, so a tiny one is treated as none.
    if (drag < 0.01f) return {launch * age + gravity * (age * age / 2), launch + gravity * age};
    const Vec2 terminal = gravity / drag;
    const float remaining = std::exp(-drag * age);
    return {terminal * age + (launch - terminal) * ((1 - remaining) / drag),
            terminal + (launch - terminal) * remaining};
}

}  // namespace

Particle Particle::at(const Emitter& emitter, std::uint64_t seed, float turn, float age) {
    Random dice(seed);
    const float life = roll(dice, emitter.life);
    if (age >= life && !emitter.is_lasting) return {};
    // A lasting particle starts its flight over after each life: at age 5 with a life of 2 it is 1
    // into its third.
    const float age_in_cycle = std::fmod(age, life);
    const float progress = age_in_cycle / life;

    const Vec2 place = place_on_shape(emitter, dice, turn, age);
    // Rolled even when the outward direction replaces it, so that later rolls stay the same.
    const float any_direction = roll(dice, emitter.direction);
    const float direction = emitter.is_outward && place != Vec2{} ? angle_of(place) : any_direction;
    const Vec2 launch = direction_of(direction) * roll(dice, emitter.speed);
    const Vec2 gravity{0, roll(dice, emitter.gravity)};
    const Flight flight = fly(launch, gravity, roll(dice, emitter.drag), age_in_cycle);

    Particle particle;
    particle.position = emitter.offset + place + flight.distance;
    particle.degrees = roll(dice, emitter.rotation);
    particle.degrees += roll(dice, emitter.spin) * age;
    if (emitter.is_aligned) particle.degrees += flight.velocity == Vec2{} ? direction : angle_of(flight.velocity);
    particle.scale = roll(dice, emitter.size) * sample(emitter.size_over_life, progress);
    particle.color = dice.pick(emitter.colors) * sample(emitter.color_over_life, progress);
    particle.color.a *= sample(emitter.alpha_over_life, progress);
    // At 12 frames per second, age 0.5 is frame 6, which shows the third of four sprites.
    const auto frame = static_cast<std::size_t>(age * emitter.fps);
    particle.sprite = emitter.fps > 0 ? emitter.sprites[frame % emitter.sprites.size()] : dice.pick(emitter.sprites);
    return particle;
}

}  // namespace engine
