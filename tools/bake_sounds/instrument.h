// The synthesiser's voices. An instrument is a stack of layers, each an oscillator, a filter and an envelope.
#pragma once

#include <string>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class Filter { None, Low, Band, High };

/// Times are in seconds, pitch changes in semitones. A decay is the time in which something falls to about a third.
struct Layer {
    Wave wave = Wave::Sine;
    double ratio = 1;  // of the note's frequency
    double gain = 1;

    double attack = 0.003;
    double decay = 0.2;
    double sustain = 0;     // the level that the decay settles on
    double release = 0.05;  // the fade after the note ends

    double drop = 0;  // starts this far above the note and falls onto it
    double drop_decay = 0.03;
    double slide = 0;  // moves this far, evenly, over the note's length
    double vibrato = 0;
    double vibrato_rate = 5.5;

    double fm_depth = 0;  // radians of phase modulation, for bells and metal
    double fm_ratio = 1;
    double fm_decay = 0.2;

    Filter filter = Filter::None;
    double cutoff = 1000;  // hertz
    double sweep = 0;      // octaves that the cutoff moves over the note's length
    double resonance = 0.7;
};

using Instrument = std::vector<Layer>;

/// One note, with its release.
Samples play_note(const Instrument& instrument, double frequency, double seconds);

}  // namespace synth
