// bake_sounds INSTRUMENTS.json SCORE.json OUT.wav: synthesises one sound.
#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "mastering.h"

namespace synth {

// These converters must stand in the namespace of their types for the JSON library to find them.
// The WITH_DEFAULT forms fill a missing key from a default object, so a file needs to state only
// what differs. An enum name outside its list reads as the first pair.
NLOHMANN_JSON_SERIALIZE_ENUM(Wave, {{Wave::Sine, "sine"},
                                    {Wave::Triangle, "triangle"},
                                    {Wave::Saw, "saw"},
                                    {Wave::Square, "square"},
                                    {Wave::Noise, "noise"}})
NLOHMANN_JSON_SERIALIZE_ENUM(
    Filter, {{Filter::None, "none"}, {Filter::Low, "low"}, {Filter::Band, "band"}, {Filter::High, "high"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Layer, wave, ratio, gain, attack, decay, sustain, release, drop,
                                                drop_decay, slide, vibrato, vibrato_rate, fm_depth, fm_ratio, fm_decay,
                                                filter, cutoff, sweep, resonance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Track, instrument, notes, gain, pan)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Score, step, loop_steps, reverb, loudness, tracks)

}  // namespace synth

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: bake_sounds INSTRUMENTS.json SCORE.json OUT.wav\n");
        return 2;
    }
    // Names the file in hand for the message below. It stays on the score after parsing, so a bad
    // note that perform finds is reported under the score's name.
    const char* current_file = argv[1];
    try {
        // A file that cannot be opened reads as empty and fails as a parse error.
        const auto instruments = nlohmann::json::parse(std::ifstream(current_file)).get<synth::Instruments>();
        current_file = argv[2];
        const auto score = nlohmann::json::parse(std::ifstream(current_file)).get<synth::Score>();
        synth::Stereo sound = synth::perform(score, instruments);
        synth::master(sound, score);
        synth::write_wav(sound, argv[3]);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", current_file, failure.what());
        return 1;
    }
}
