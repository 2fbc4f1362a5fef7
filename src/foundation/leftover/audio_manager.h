// The pooling kit's sound players and mute switches. It never plays anything, and the game does not use it.
#pragma once

#include "foundation/data/sound_types.h"
#include "foundation/leftover/object_pool_manager.h"

namespace engine {
// Declared only, which is enough for the pointer in SoundData.
struct AudioClip;
}

namespace Game_Play::Pendrulo::Pooling {

struct SoundData {
    std::string soundName;
    const engine::AudioClip* soundClip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool isLoop = false;
};

// Lends player objects from an idle queue and notes a volume for each mixer parameter. The prefab
// and both counts must be set before on_start, which copies them into the queue; later changes to
// them have no effect.
class AudioManager : public Singleton<AudioManager> {
public:
    std::function<void(Object&)> playerPrefab;
    int initAudioSouceNumber = 10;
    int extendAudioSouceNumber = 5;
    float recyleAudioSourceRate = 1;

    std::map<std::string, float> mixer;  // decibels by parameter
    bool isMute = false, isSoundMute = false, isMusicMute = false;

    // When no player is idle the queue grows first: with 10 and 5, the eleventh loan builds five
    // more and leaves four idle.
    Object& GetAudioSource() { return m_Idle_Players.Take(); }
    void ReleaseAudioSource(Object& player) { m_Idle_Players.Give_Back(player); }

    void ChangeMasterVolumeState(bool is_On) { Switch("MasterVolume", isMute, is_On); }
    void ChangeSoundVolumeState(bool is_On) { Switch("SoundVolume", isSoundMute, is_On); }
    void ChangeMusicVolumeState(bool is_On) { Switch("MusicVolume", isMusicMute, is_On); }

    void PlaySound(Type_Sound) { GetAudioSource(); }
    void PlaySound(std::string_view) { GetAudioSource(); }

private:
    void on_start() override {
        m_Idle_Players = {playerPrefab, object(), initAudioSouceNumber, extendAudioSouceNumber};
        call_every("RecycleAudioSouce", recyleAudioSourceRate, recyleAudioSourceRate, [] {});
    }

    // The flag is the reverse of `is_On`. On stores 0 decibels, the unchanged level; off stores
    // -80, a ten-thousandth of the amplitude.
    void Switch(const char* parameter, bool& is_Muted, bool is_On) {
        constexpr float kSilence = -80;
        mixer[parameter] = is_On ? 0 : kSilence;
        is_Muted = !is_On;
    }

    Idle_Queue m_Idle_Players;
};

}  // namespace Game_Play::Pendrulo::Pooling
