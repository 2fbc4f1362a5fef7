// Sound: clips by name, sources that play them, and the device behind them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene/component.h"

namespace engine {

/// A baked sound. Its samples are read only by a device that plays it.
struct AudioClip {
    std::string name;
    std::filesystem::path file;
    float seconds = 0;
};

/// The clip "audio/<name>.wav" of the asset folder, or null when there is none.
const AudioClip* find_audio_clip(std::string_view name);

/// What the platform layer provides. A voice is one playing clip; its number is never reused.
class AudioDevice {
public:
    using Voice = int;

    virtual ~AudioDevice() = default;
    virtual Voice play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void set_volume(Voice voice, float volume) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void set_paused(bool paused) = 0;
};

/// An application's clips and device. Without a device everything behaves the same, silently.
struct Audio {
    std::unordered_map<std::string, AudioClip> clips;
    std::unique_ptr<AudioDevice> device;
};

/// Plays one clip at a time, and falls silent when disabled. It follows real time, so whether it is playing does not
/// depend on the time scale or on there being a device.
class AudioSource : public Component {
public:
    const AudioClip* clip() const { return clip_; }
    void set_clip(const AudioClip* clip) { clip_ = clip; }
    bool loop() const { return loop_; }
    /// Takes effect from the next `play`.
    void set_loop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void set_volume(float volume);

    /// Plays the clip from its start.
    void play();
    void stop();
    bool playing() const;

private:
    void on_disable() override { stop(); }

    const AudioClip* clip_ = nullptr;
    bool loop_ = false;
    float volume_ = 1;
    AudioDevice::Voice voice_ = 0;
    std::int64_t ends_in_frame_ = 0;
};

}  // namespace engine
