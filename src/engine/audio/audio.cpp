/*
 * Finds clips by name and times their playback in update frames. A clip's length comes from its
 * file header, and a source turns it into the frame where it ends; the device, if there is one,
 * only makes the sound.
 */
#include "engine/audio/audio.h"

#include <array>
#include <fstream>

#include "engine/application.h"

namespace engine {
namespace {

AudioDevice* device() {
    return app().state<Audio>().device.get();
}

/// The length of a WAV file with the plain 44-byte header that the baker writes; 0 for anything else.
float wav_seconds(const std::filesystem::path& file) {
    std::array<char, 44> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    const auto number_at = [&](int offset) {
        std::uint32_t number = 0;
        for (int byte = 3; byte >= 0; --byte) number = number << 8 | static_cast<unsigned char>(header[offset + byte]);
        return number;
    };
    // Both numbers are little-endian. A rate of 176400 with 352800 data bytes gives 2 seconds; a
    // missing file leaves the header zeroed and gives 0.
    const std::uint32_t bytes_per_second = number_at(28);
    const std::uint32_t data_bytes = number_at(40);
    return std::string_view(&header[8], 4) == "WAVE" && bytes_per_second > 0 ? float(data_bytes) / bytes_per_second : 0;
}

}  // namespace

const AudioClip* find_audio_clip(std::string_view name) {
    // Misses are cached too, with a length of 0, so a file is examined once per name. Map elements
    // do not move on rehashing, so returned pointers stay valid.
    const auto [entry, is_new] = app().state<Audio>().clips.try_emplace(std::string(name));
    AudioClip& clip = entry->second;
    if (is_new) {
        clip.name = name;
        clip.file = app().asset_path(fmt::format("audio/{}.wav", name));
        clip.seconds = wav_seconds(clip.file);
    }
    return clip.seconds > 0 ? &clip : nullptr;
}

void AudioSource::set_volume(float volume) {
    volume_ = volume;
    if (playing() && device()) device()->set_volume(voice_, volume_);
}

void AudioSource::play() {
    stop();
    if (!clip_ || !running()) return;
    // Rounded up: at 60 updates a second, 1.01 seconds lasts 61 frames.
    ends_in_frame_ = loop_ ? std::numeric_limits<std::int64_t>::max()
                           : clock().frame() + to_int(std::ceil(clip_->seconds * kUpdatesPerSecond));
    if (device()) voice_ = device()->play(*clip_, volume_, loop_);
}

void AudioSource::stop() {
    if (playing() && device()) device()->stop(voice_);
    ends_in_frame_ = 0;
}

bool AudioSource::playing() const {
    return clock().frame() < ends_in_frame_;
}

}  // namespace engine
