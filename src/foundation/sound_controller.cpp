/*
 * The static calls forward to the one live instance. A short sound has to pass the saved sound
 * switch, then goes by its type to the footsteps source or to one of four pools. Music has a
 * source of its own, whose whole object is switched on and off. The toggles write the saved switch
 * first; the music one then plays again, so that the new value takes effect at once.
 */
#include "foundation/sound_controller.h"

#include "engine/audio/audio.h"
#include "foundation/multi_sound_controller.h"
#include "foundation/save/data_saved.h"

void SoundController::on_create() {
    Singleton::on_create();
    object().keep_across_scenes();
}

void SoundController::Play_Sounds(Type_Sound sound) {
    if (Instance) Instance->Play_Sound(sound);
}

void SoundController::Stop_Sounds(Type_Sound sound) {
    if (Instance) Instance->Stop_Sound(sound);
}

void SoundController::Play_Musics(bool is_On) {
    if (Instance) Instance->Play_Music(is_On);
}

void SoundController::Play_Musics(Type_Sound music) {
    if (Instance) Instance->Play_Music(music);
}

void SoundController::Toggle_Music_Click() {
    if (Instance) Instance->Toggle_Music_OnClick();
}

void SoundController::Toggle_Sound_Click() {
    if (Instance) Instance->Toggle_Sound_OnClick();
}

void SoundController::Toggle_Vibration_Click() {
    if (Instance) Instance->Toggle_Vibration_OnClick();
}

void SoundController::Play_Sound(Type_Sound sound) {
    // Read only when a sound starts; Toggle_Sound_OnClick itself stops nothing that is already
    // playing.
    if (!DataSaved::Get_Status_Sound()) return;
    const engine::AudioClip* clip = Get_AudioClip(sound);
    switch (sound) {
        using enum Type_Sound;
        case Character_Run:
            // The footsteps source got its clip once, in Build, so the clip looked up above goes
            // unused here.
            return m_Audio_Player_Run->play();
        case Boss_Attack:
            return m_Multi_Sound_Boss_Attack->Play_Sound(true, clip);
        case Boss_Die:
        case Boss_Appear:
        case Boss_Receive_Damage:
        case Vampire_Use_Skill_A:
            return m_Multi_Sound_Boss->Play_Sound(true, clip);
        case Turret_1:
        case Turret_2:
        case Turret_3:
            return m_Multi_Sound_Turret->Play_Sound(true, clip);
        case Meteor_Fall:
        case Meteor_Explosion:
            return m_Multi_Sound->Play_Sound(true, clip);
        default:
            return m_Multi_Sound->Play_Sound(false, clip);
    }
}

// Whatever the sound switch says: footsteps loop, so ones that began before it was turned off would never end.
void SoundController::Stop_Sound(Type_Sound sound) {
    if (sound == Type_Sound::Character_Run) m_Audio_Player_Run->stop();
}

void SoundController::Play_Music(bool is_On) {
    if (is_On) {
        // Goes through the other overload, so the saved switch still decides: with music switched
        // off, Play_Music(true) leaves the source inactive.
        Play_Music(Type_Sound::Music);
    } else {
        // The saved switch keeps its value, so a later Play_Music(true) can bring the music back.
        m_AudioSource_Music->object().set_active(false);
    }
}

void SoundController::Play_Music(Type_Sound music) {
    const bool is_On = DataSaved::Get_Status_Music();
    m_AudioSource_Music->object().set_active(is_On);
    if (!is_On) return;
    m_AudioSource_Music->set_clip(Get_AudioClip(music));
    m_AudioSource_Music->play();
}

void SoundController::Toggle_Music_OnClick() {
    DataSaved::Set_Status_Music(!DataSaved::Get_Status_Music());
    // Runs for both directions. Switched on, the music starts with Type_Sound::Music, whichever
    // clip was set before; switched off, the call only makes the source's object inactive.
    Play_Music(Type_Sound::Music);
}

void SoundController::Toggle_Sound_OnClick() {
    DataSaved::Set_Status_Sound(!DataSaved::Get_Status_Sound());
}

// Nothing vibrates; the switch is only remembered.
void SoundController::Toggle_Vibration_OnClick() {
    DataSaved::Set_Status_Vibration(!DataSaved::Get_Status_Vibration());
}
