// From a dry performance to a finished file.
#pragma once

#include <filesystem>

#include "score.h"

namespace synth {

/// Adds the room, closes the loop or trims the tail, and brings the sound to its loudness without letting it clip.
void master(Stereo& sound, const Score& score);

/// 16-bit stereo, with the plain 44-byte header.
void write_wav(const Stereo& sound, const std::filesystem::path& file);

}  // namespace synth
