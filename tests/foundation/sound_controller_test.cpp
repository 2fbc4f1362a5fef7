/*
 * Plays sounds through the game's controller or a pool of its own and counts the audio sources
 * still playing below an object. The counts depend on game time, which the tests advance
 * themselves, so the waits between calls are part of what is checked.
 */
#include "foundation/sound_controller.h"

#include "engine/audio/audio.h"
#include "foundation/multi_sound_controller.h"
#include "support/game_test.h"

namespace {

using Sounds = FoundationTest;

// Adds one for each source that is playing, whatever its clip.
int Playing_Under(const Object& object) {
    int count = 0;
    object.for_each<AudioSource>([&](const AudioSource& source) { count += source.playing(); });
    return count;
}

int Playing(std::string_view name) {
    return Playing_Under(*SoundController::Instance->object().find(name));
}

TEST_F(Sounds, TheGateDropsQuickClicksButNotMeteorites) {
    SoundController::Play_Sounds(Type_Sound::Win);
    // The second Win comes 0.05 s after the first and is dropped; the third, at 0.15 s, is heard.
    // Meteor_Fall follows it at once and still sounds, which makes three.
    run_seconds(0.05f);
    SoundController::Play_Sounds(Type_Sound::Win);
    EXPECT_EQ(Playing("General"), 1);
    run_seconds(0.1f);
    SoundController::Play_Sounds(Type_Sound::Win);
    SoundController::Play_Sounds(Type_Sound::Meteor_Fall);
    EXPECT_EQ(Playing("General"), 3);
}

TEST_F(Sounds, APoolGrowsSilentlyAndShrinksWhenIdle) {
    Object& object = engine::create_object("Pool");
    auto& pool = object.add<Multi_Sound_Controller>(Multi_Sound_Controller::Tuning{.m_Max_Sound = 2});
    run_frames(1);
    const engine::AudioClip* clip = SoundController::Instance->Get_AudioClip(Type_Sound::Click);
    // The second call finds the one player busy and adds another without a sound, which the third
    // call then uses. At the limit of two, further calls change nothing.
    for (const int heard : {1, 1, 2, 2, 2}) {
        pool.Play_Sound(true, clip);
        EXPECT_EQ(Playing_Under(object), heard);
    }
    run_seconds(clip->seconds + 5.2f);
    EXPECT_EQ(object.child_count(), 1);
}

TEST_F(Sounds, TheSwitchesSilenceTheGameAndAreRemembered) {
    // Music has to be playing here, or the silence checked below would prove nothing.
    EXPECT_EQ(Playing("Music"), 1);
    SoundController::Play_Sounds(Type_Sound::Character_Run);
    SoundController::Toggle_Music_Click();
    SoundController::Toggle_Sound_Click();
    SoundController::Stop_Sounds(Type_Sound::Character_Run);
    EXPECT_EQ(Playing_Under(SoundController::Instance->object()), 0);

    restart();
    SoundController::Play_Sound_Clicks();
    EXPECT_EQ(Playing_Under(SoundController::Instance->object()), 0);
}

}  // namespace
