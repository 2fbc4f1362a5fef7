/*
 * Plays written tracks into one dry stereo mix. For each track the text becomes notes timed in
 * steps, the loop length decides how often they repeat, and each note is synthesised and added to
 * both sides. Times stay in steps until perform multiplies them by the score's step, and the mix
 * grows as later notes need room.
 */
#include "score.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace synth {
namespace {

struct Note {
    double start, steps, frequency;
};

struct Melody {
    std::vector<Note> notes;
    double steps = 0;
};

double frequency_of(const std::string& name) {
    // The index found is the semitone within the octave: C 0, D 2, E 4, F 5, G 7, A 9, B 11.
    const std::size_t letter = std::string_view("C D EF G A B").find(name.at(0));
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (letter == std::string_view::npos || name.size() != 2u + altered || !std::isdigit(name.back())) {
        throw std::runtime_error("'" + name + "' is not a note");
    }
    // F#4 is 5 + 1 + 48 = 54, three below A4, hence about 370 Hz. Cb4 comes to 47, the same as B3.
    const int semitone = static_cast<int>(letter) + (!altered ? 0 : name[1] == '#' ? 1 : -1) + 12 * (name.back() - '0');
    constexpr int kA4 = 57;
    return 440 * std::exp2((semitone - kA4) / 12.0);
}

Melody read_melody(const Track& track) {
    Melody melody;
    for (const std::string& line : track.notes) {
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            const std::size_t colon = word.find(':');
            const double steps = colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1));
            std::istringstream chord(word.substr(0, colon));
            for (std::string name; std::getline(chord, name, '+');) {
                // The names of a chord share one start and length. A rest adds no note, but its
                // steps still move the melody on.
                if (name != "-") melody.notes.push_back({melody.steps, steps, frequency_of(name)});
            }
            melody.steps += steps;
        }
    }
    return melody;
}

int repeats_of(const Melody& melody, const Score& score, const Track& track) {
    if (score.loop_steps == 0) return 1;
    // A loop of 32 steps takes a melody of 8 four times and refuses one of 12. A melody without
    // steps gives NaN here, which differs from 0, and is refused too.
    if (std::fmod(score.loop_steps, melody.steps) != 0) {
        throw std::runtime_error("the " + track.instrument + " track's " + std::to_string(melody.steps) +
                                 " steps do not fill the loop");
    }
    return static_cast<int>(score.loop_steps / melody.steps);
}

void mix_in(Stereo& mix, const Samples& note, double at_seconds, const Track& track) {
    const auto offset = static_cast<std::size_t>(at_seconds * kSampleRate);
    // The pan becomes an angle from 0 to a quarter turn, so the two gains' squares have a constant
    // sum: the centre gives each side 0.707 of the track's gain, and -1 gives it all to the left.
    const double angle = (track.pan + 1) * std::numbers::pi / 4;
    const std::array gains{track.gain * std::cos(angle), track.gain * std::sin(angle)};
    for (std::size_t side = 0; side < mix.size(); ++side) {
        mix[side].resize(std::max(mix[side].size(), offset + note.size()));
        for (std::size_t i = 0; i < note.size(); ++i)
            mix[side][offset + i] += static_cast<float>(note[i] * gains[side]);
    }
}

}  // namespace

Stereo perform(const Score& score, const Instruments& instruments) {
    Stereo mix;
    for (const Track& track : score.tracks) {
        const auto instrument = instruments.find(track.instrument);
        if (instrument == instruments.end())
            throw std::runtime_error("there is no instrument '" + track.instrument + "'");
        const Melody melody = read_melody(track);
        const int repeats = repeats_of(melody, score, track);
        for (const Note& note : melody.notes) {
            // Synthesised once, outside the loop over passes, as a note sounds the same in each.
            // With 8 steps of 0.1 s, a note at step 3 enters pass 2 at (16 + 3) * 0.1 = 1.9 s.
            const Samples played = play_note(instrument->second, note.frequency, note.steps * score.step);
            for (int pass = 0; pass < repeats; ++pass)
                mix_in(mix, played, (pass * melody.steps + note.start) * score.step, track);
        }
    }
    return mix;
}

}  // namespace synth
