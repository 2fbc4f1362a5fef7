// A sound as it is written down: tracks of notes for named instruments.
#pragma once

#include <array>
#include <map>

#include "instrument.h"

namespace synth {

/// `notes` is lines of words such as "C5", "F#4:2" (two steps long), "D4+F4+A4" (a chord) and "-:3" (a rest);
/// bar lines "|" are only for the reader.
struct Track {
    std::string instrument;
    std::vector<std::string> notes;
    double gain = 1;
    double pan = 0;  // -1 is left, 1 is right
};

struct Score {
    double step = 0.1;   // seconds
    int loop_steps = 0;  // when above 0 the sound is a loop of this length, and shorter tracks repeat to fill it
    double reverb = 0;
    double loudness = -18;  // dBFS of the loudest fifth of a second
    std::vector<Track> tracks;
};

using Instruments = std::map<std::string, Instrument>;
using Stereo = std::array<Samples, 2>;

/// Plays every track, dry. Throws on a note it cannot read or an instrument it does not have.
Stereo perform(const Score& score, const Instruments& instruments);

}  // namespace synth
