/*
 * Plays audio clips through SDL_mixer. The length of a clip decides its path: short ones are
 * decoded into memory and take a free channel, long ones go through the mixer's single music
 * stream. Callers hold a voice number rather than a channel, so a voice whose channel or stream
 * has since been reused matches nothing and can't disturb its successor. Opening the device starts
 * SDL's audio and the mixer, and the device's destructor shuts both down.
 */
#include "engine/platform/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr float kStreamedFromSeconds = 20;

int to_mixer_volume(float volume) {
    return to_int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

/// Short clips are loaded once and mixed on channels; a long one is streamed from disk, one at a time.
class MixerDevice final : public AudioDevice {
public:
    MixerDevice() { Mix_AllocateChannels(kChannels); }

    // Music and chunks have to be freed while the mixer is still open. Left to the members' own
    // destructors, that would happen after Mix_CloseAudio.
    ~MixerDevice() override {
        stream_.reset();
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice play(const AudioClip& clip, float volume, bool loop) override {
        // Counting starts at 1, so the 0 in unused slots stands for no voice.
        const Voice voice = ++last_voice_;
        if (clip.seconds >= kStreamedFromSeconds) {
            // Replacing the music frees the old piece, which also stops it.
            stream_.reset(Mix_LoadMUS(clip.file.c_str()));
            stream_voice_ = voice;
            Mix_VolumeMusic(to_mixer_volume(volume));
            // The two play calls count differently: music takes the number of times to play, a
            // channel the number of repeats. So 1 here and 0 below both mean once.
            if (stream_) Mix_PlayMusic(stream_.get(), loop ? -1 : 1);
        } else if (const int channel = Mix_GroupAvailable(-1); channel >= 0) {
            channel_voices_[channel] = voice;
            Mix_Volume(channel, to_mixer_volume(volume));
            if (Mix_Chunk* samples = chunk(clip)) Mix_PlayChannel(channel, samples, loop ? -1 : 0);
        }
        return voice;
    }

    void set_volume(Voice voice, float volume) override {
        if (voice == stream_voice_) Mix_VolumeMusic(to_mixer_volume(volume));
        if (const int channel = channel_of(voice); channel < kChannels) Mix_Volume(channel, to_mixer_volume(volume));
    }

    void stop(Voice voice) override {
        if (voice == stream_voice_) Mix_HaltMusic();
        if (const int channel = channel_of(voice); channel < kChannels) Mix_HaltChannel(channel);
    }

    void set_paused(bool paused) override {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    // Gives kChannels when the voice holds no channel, which callers have to check for.
    int channel_of(Voice voice) const { return std::ranges::find(channel_voices_, voice) - channel_voices_.begin(); }

    // A failed load stays in the map as null, so it is logged once and not tried again on each
    // play. Entries are keyed by the clip's address, so a clip has to stay where it is.
    Mix_Chunk* chunk(const AudioClip& clip) {
        const auto [entry, is_new] = chunks_.try_emplace(&clip, nullptr, &Mix_FreeChunk);
        if (is_new) entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
        if (is_new && !entry->second) log::error("Cannot load {}: {}", clip.file.string(), Mix_GetError());
        return entry->second.get();
    }

    std::unordered_map<const AudioClip*, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> chunks_;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream_{nullptr, &Mix_FreeMusic};
    std::array<Voice, kChannels> channel_voices_{};
    Voice stream_voice_ = 0;
    Voice last_voice_ = 0;
};

/// Discards standard error while it lives.
class MutedErrors {
public:
    // Works on the descriptor itself, so it also silences C libraries, and for the whole process.
    MutedErrors() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

}  // namespace

std::unique_ptr<AudioDevice> open_audio_device() {
    // ALSA prints a screenful when it finds no card; the log gets one line instead.
    const MutedErrors muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) {
        return std::make_unique<MixerDevice>();
    }
    log::info("Playing without sound: {}", SDL_GetError());
    // Shutting the subsystem down waits a tenth of a second for its thread, which the first frame should not.
    std::atexit([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
    return nullptr;
}

}  // namespace engine
