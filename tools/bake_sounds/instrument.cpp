/*
 * Synthesises a note as the sum of its layers, one sample at a time. For each layer play_note
 * works out the pitch of the moment, takes a sample from the oscillator, filters it and scales it
 * by the envelope and the gain. The oscillator and the filter carry state from one sample to the
 * next, so each layer gets fresh ones and calls them once a sample, in order of time.
 */
#include "instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// Rounds off the jump of a saw or a square wave, which would otherwise alias.
double edge_correction(double phase, double step) {
    // The two branches meet at the jump: phase 0 gives -1 and a phase just under 1 gives nearly 1,
    // which brings the saw to 0 from both sides instead of leaping from 1 to -1.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2);
    return 0;
}

double saw(double phase, double step) {
    return 2 * phase - 1 - edge_correction(phase, step);
}

class Oscillator {
public:
    Oscillator(const Layer& layer, double frequency) : layer_(layer), noise_(static_cast<unsigned>(frequency)) {}

    double next(double frequency, double time) {
        const double step = frequency / kSampleRate;
        // Adding up steps keeps the wave unbroken while the pitch moves. The sum is not wrapped,
        // because modulation multiplies it by fm_ratio: at 1.5 a wrapped value would jump by half
        // a turn on each cycle.
        turns_ += step;
        const double phase = turns_ - std::floor(turns_);
        switch (layer_.wave) {
            case Wave::Sine:
                return std::sin(kTurn * phase + modulation(time));
            case Wave::Triangle:
                return 4 * std::abs(phase - 0.5) - 1;
            case Wave::Saw:
                return saw(phase, step);
            case Wave::Square:
                // Two saws half a turn apart leave a square: -0.5 - 0.5 = -1 at phase 0.25, and 1
                // at 0.75.
                return saw(phase, step) - saw(std::fmod(phase + 0.5, 1), step);
            case Wave::Noise:
                return 2.0 * noise_() / std::minstd_rand::max() - 1;
        }
        return 0;
    }

private:
    double modulation(double time) const {
        if (layer_.fm_depth == 0) return 0;
        return layer_.fm_depth * std::exp(-time / layer_.fm_decay) * std::sin(kTurn * turns_ * layer_.fm_ratio);
    }

    const Layer& layer_;
    std::minstd_rand noise_;
    double turns_ = 0;
};

/// A state-variable filter, which stays stable while its cutoff sweeps.
class SweptFilter {
public:
    double next(const Layer& layer, double input, double progress) {
        if (layer.filter == Filter::None) return input;
        // Kept below half the sample rate, where the tangent would run to infinity. A sweep of 2
        // takes 1000 Hz to 4000 Hz by the note's end.
        const double cutoff = std::min(layer.cutoff * std::exp2(layer.sweep * progress), 0.45 * kSampleRate);
        const double g = std::tan(std::numbers::pi * cutoff / kSampleRate);
        const double damping = 1 / layer.resonance;
        const double high = (input - (damping + g) * band_state_ - low_state_) / (1 + g * (damping + g));
        const double band = g * high + band_state_;
        const double low = g * band + low_state_;
        band_state_ = g * high + band;
        low_state_ = g * band + low;
        // The band output peaks at the value of the resonance, so the damping, its inverse, brings
        // that peak back to 1.
        return layer.filter == Filter::Low ? low : layer.filter == Filter::Band ? band * damping : high;
    }

private:
    double band_state_ = 0;
    double low_state_ = 0;
};

double envelope(const Layer& layer, double time, double note_seconds) {
    const double rise = std::min(time / layer.attack, 1.0);
    // Falls from 1 towards the sustain level once the attack is over: with the default times it is
    // at about 0.37 after 0.203 s. The squared fade below is at a quarter halfway through the
    // release.
    const double body = std::lerp(layer.sustain, 1.0, std::exp(-std::max(time - layer.attack, 0.0) / layer.decay));
    const double fade = std::clamp(1 - (time - note_seconds) / layer.release, 0.0, 1.0);
    return rise * body * fade * fade;
}

}  // namespace

Samples play_note(const Instrument& instrument, double frequency, double seconds) {
    Samples note;
    for (const Layer& layer : instrument) {
        const auto length = static_cast<std::size_t>((seconds + layer.release) * kSampleRate);
        note.resize(std::max(note.size(), length));
        Oscillator oscillator(layer, frequency);
        SweptFilter filter;
        for (std::size_t i = 0; i < length; ++i) {
            const double time = static_cast<double>(i) / kSampleRate;
            const double progress = std::min(time / seconds, 1.0);
            // The offsets add up in semitones and become a factor only at the end: a drop of 12
            // starts a 440 Hz note at 880 Hz.
            const double semitones = layer.drop * std::exp(-time / layer.drop_decay) + layer.slide * progress +
                                     layer.vibrato * std::sin(kTurn * layer.vibrato_rate * time);
            const double raw = oscillator.next(frequency * layer.ratio * std::exp2(semitones / 12), time);
            note[i] +=
                static_cast<float>(filter.next(layer, raw, progress) * envelope(layer, time, seconds) * layer.gain);
        }
    }
    return note;
}

}  // namespace synth
