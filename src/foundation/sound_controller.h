// The game's one sound service: music, footsteps and four pools of short sounds, all under the saved switches. Use the
// static operations; they do nothing while the service does not exist.
#pragma once

#include <array>

#include "foundation/data/sound_types.h"
#include "foundation/singleton.h"

namespace engine {
struct AudioClip;
}
class Multi_Sound_Controller;

class SoundController : public Singleton<SoundController> {
public:
    static SoundController& Build(Object& object);

    static void Play_Sounds(Type_Sound sound);
    static void Play_Sound_Clicks() { Play_Sounds(Type_Sound::Click); }
    static void Play_Sound_Backs() { Play_Sounds(Type_Sound::Back); }
    static void Play_Sound_Plays() { Play_Sounds(Type_Sound::Play); }
    // Only the footsteps can be stopped.
    static void Stop_Sounds(Type_Sound sound);
    static void Play_Musics(bool is_On);
    static void Play_Musics(Type_Sound music);
    static void Toggle_Music_Click();
    static void Toggle_Sound_Click();
    static void Toggle_Vibration_Click();

    void Play_Sound(Type_Sound sound);
    void Play_Sound_Click() { Play_Sound(Type_Sound::Click); }
    void Play_Sound_Back() { Play_Sound(Type_Sound::Back); }
    void Play_Sound_Play() { Play_Sound(Type_Sound::Play); }
    void Stop_Sound(Type_Sound sound);
    void Play_Music(bool is_On);
    void Play_Music(Type_Sound music);
    void Toggle_Music_OnClick();
    void Toggle_Sound_OnClick();
    void Toggle_Vibration_OnClick();

    const engine::AudioClip* Get_AudioClip(Type_Sound sound) const { return m_All_Clips.at(To_Int(sound)); }

private:
    void on_create() override;
    void on_start() override { Play_Music(Type_Sound::Music); }

    Ref<AudioSource> m_AudioSource_Music;
    Ref<AudioSource> m_Audio_Player_Run;
    Ref<Multi_Sound_Controller> m_Multi_Sound;
    Ref<Multi_Sound_Controller> m_Multi_Sound_Boss;
    Ref<Multi_Sound_Controller> m_Multi_Sound_Boss_Attack;
    Ref<Multi_Sound_Controller> m_Multi_Sound_Turret;
    std::array<const engine::AudioClip*, kEnumMembers<Type_Sound>.size()> m_All_Clips{};
};
