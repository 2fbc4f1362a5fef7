/*
 * Assembles the sound service on a given object: a clip for each sound type, two looping sources
 * and four pools. Each source and pool sits on a child object of its own, so Play_Music can switch
 * the music's object off without silencing the rest.
 */
#include "engine/audio/audio.h"
#include "foundation/multi_sound_controller.h"
#include "foundation/my_extensions.h"
#include "foundation/sound_controller.h"

namespace {

AudioSource& Add_Loop(Object& parent, const char* name) {
    AudioSource& source = parent.add_child(name).add<AudioSource>();
    source.set_loop(true);
    return source;
}

Multi_Sound_Controller& Add_Pool(Object& parent, const char* name, const Multi_Sound_Controller::Tuning& tuning) {
    return parent.add_child(name).add<Multi_Sound_Controller>(tuning);
}

}  // namespace

SoundController& SoundController::Build(Object& object) {
    object.set_name("SoundController");
    object.set_runs_while_held(true);
    auto& sounds = object.add<SoundController>();
    // Filled before the sources, because the footsteps take their clip from this table below. A
    // clip is found by its member's name in lower case: Character_Run looks for "character_run".
    for (const auto& [sound, name] : kEnumMembers<Type_Sound>) {
        sounds.m_All_Clips[To_Int(sound)] = engine::find_audio_clip(MyExtensions::To_Lower(name));
    }

    // on_start plays music through this reference without testing it, so it has to be set before
    // the component starts.
    sounds.m_AudioSource_Music = Add_Loop(object, "Music");
    sounds.m_Audio_Player_Run = Add_Loop(object, "Footsteps");
    sounds.m_Audio_Player_Run->set_clip(sounds.Get_AudioClip(Type_Sound::Character_Run));
    sounds.m_Multi_Sound = Add_Pool(object, "General", {.m_Min_Sound = 8});
    sounds.m_Multi_Sound_Boss = Add_Pool(object, "Monsters", {.m_Min_Sound = 4, .m_Max_Sound = 6});
    sounds.m_Multi_Sound_Boss_Attack = Add_Pool(object, "Blows", {.m_Min_Sound = 4, .m_Max_Sound = 4});
    sounds.m_Multi_Sound_Turret = Add_Pool(object, "Turrets", {.m_Min_Sound = 4, .m_Max_Sound = 6});
    return sounds;
}
