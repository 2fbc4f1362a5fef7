#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A small seeded generator (SplitMix64) whose draws are the same with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `min` up to but not including `max`; an empty range gives `min`.
    int range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>((next() >> 32) * span >> 32));
    }

    /// From `min` to `max`, both included.
    float range(float min, float max) { return min + (max - min) * (static_cast<float>(next() >> 40) / 0xffffff); }

    /// One element of a list; throws when the list is empty.
    template <class List>
    auto& pick(List& list) {
        return list.at(range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[range(0, i + 1)]);
    }

    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

private:
    std::uint64_t state_;
};

/// The running application's generator for everything that decides the game.
Random& random();

/// A second generator for what is only seen or heard, so that drawing never changes the game.
Random& cosmetic_random();

}  // namespace engine
