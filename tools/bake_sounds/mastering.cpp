/*
 * Finishes a dry mix in place and writes it out as a WAV file. The order matters: the reverb
 * lengthens the sound, the loop then folds that tail back in, the gain is measured on the result,
 * and silence is judged at the final level. Both sides must have the same length throughout,
 * because the later steps take the frame count from the left one.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {
namespace {

constexpr double kPeakCeiling = -3;  // dBFS, leaving room for sounds that overlap
constexpr double kSilence = -60;
constexpr std::size_t kLoudnessWindow = kSampleRate / 5;
constexpr std::size_t kReverbTail = 2 * kSampleRate;

double from_decibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Damped echoes in parallel, then diffused. `spread` lengthens every delay so that the two sides differ.
void add_reverb(Samples& dry, double amount, std::size_t spread) {
    dry.resize(dry.size() + kReverbTail);
    Samples wet(dry.size());
    for (const std::size_t delay : {1213, 1327, 1451, 1559, 1663, 1777}) {
        Samples line(delay + spread);
        float damped = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // Each slot is read before it is overwritten, so it gives back what went in one line
            // length ago. The lerp keeps 0.6 of that and 0.4 of the last damped value, which wears
            // down high tones first, and a feedback of 0.8 lets the echoes die out.
            float& slot = line[i % line.size()];
            wet[i] += slot / 6;
            damped = std::lerp(slot, damped, 0.4f);
            slot = dry[i] + 0.8f * damped;
        }
    }
    for (const std::size_t delay : {547, 421, 239}) {
        Samples line(delay + spread);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % line.size()];
            // An all-pass step: it smears the echoes in time but leaves the balance of the
            // frequencies as it was.
            const float fed = wet[i] + 0.5f * slot;
            wet[i] = slot - 0.5f * fed;
            slot = fed;
        }
    }
    for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += static_cast<float>(amount) * wet[i];
}

/// What rings on past the end sounds over the beginning, so the seam cannot be heard.
void close_loop(Samples& side, std::size_t length) {
    // The modulo folds a long tail round more than once: with a length of 100, sample 250 lands on
    // 50.
    for (std::size_t i = length; i < side.size(); ++i) side[i % length] += side[i];
    side.resize(length);
}

void set_loudness(Stereo& sound, double loudness) {
    const auto power_at = [&](std::size_t i) { return (sound[0][i] * sound[0][i] + sound[1][i] * sound[1][i]) / 2.0; };
    double window = 0, loudest = 0;
    float peak = 0;
    for (std::size_t i = 0; i < sound[0].size(); ++i) {
        // A running sum over the last 8820 frames. A sound shorter than that is still divided by
        // the full window below and so counts as quieter.
        window += power_at(i) - (i >= kLoudnessWindow ? power_at(i - kLoudnessWindow) : 0);
        loudest = std::max(loudest, window);
        peak = std::max({peak, std::abs(sound[0][i]), std::abs(sound[1][i])});
    }
    if (peak == 0) throw std::runtime_error("the score is silent");
    // The smaller gain wins. With a loudest RMS of 0.25 and a peak of 0.9, -18 dB asks for 0.126 /
    // 0.25 = 0.50 and the ceiling allows 0.708 / 0.9 = 0.79, so the gain is 0.50.
    const double gain =
        std::min(from_decibels(loudness) / std::sqrt(loudest / kLoudnessWindow), from_decibels(kPeakCeiling) / peak);
    for (Samples& side : sound) {
        for (float& sample : side) sample *= static_cast<float>(gain);
    }
}

void trim_silence(Stereo& sound) {
    const double floor = from_decibels(kSilence);
    while (std::max(std::abs(sound[0].back()), std::abs(sound[1].back())) < floor) {
        for (Samples& side : sound) side.pop_back();
    }
}

}  // namespace

void master(Stereo& sound, const Score& score) {
    for (std::size_t side = 0; side < sound.size(); ++side) {
        if (score.reverb > 0) add_reverb(sound[side], score.reverb, 29 * side);
        if (score.loop_steps > 0) close_loop(sound[side], std::lround(score.loop_steps * score.step * kSampleRate));
    }
    set_loudness(sound, score.loudness);
    // A loop keeps its exact length, or its repeats would drift off the beat.
    if (score.loop_steps == 0) trim_silence(sound);
}

void write_wav(const Stereo& sound, const std::filesystem::path& file) {
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    };
    constexpr int kBytesPerFrame = 4;
    const auto data_size = static_cast<std::uint32_t>(sound[0].size() * kBytesPerFrame);

    bytes += "RIFF";
    put(36 + data_size, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // the size of this chunk
    put(1, 2);   // PCM
    put(2, 2);   // channels
    put(kSampleRate, 4);
    put(kSampleRate * kBytesPerFrame, 4);
    put(kBytesPerFrame, 2);
    put(16, 2);  // bits a sample
    bytes += "data";
    put(data_size, 4);
    for (std::size_t i = 0; i < sound[0].size(); ++i) {
        // A negative sample wraps to unsigned, and its low two bytes are the two's complement that
        // the format wants: -0.5 becomes -16384, written as 00 C0.
        for (const Samples& side : sound) put(static_cast<std::uint32_t>(std::lround(side[i] * 32767)), 2);
    }

    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace synth
