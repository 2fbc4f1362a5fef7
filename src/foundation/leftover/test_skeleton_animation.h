// Plays a monster's clips in turn on the rig of its object, and logs their events. The game does not use it.
#pragma once

#include "engine/animation/rig.h"
#include "foundation/animations.h"

class Test_Skeleton_Animation : public Component {
private:
    void on_create() override {
        m_Anim = object().get<Rig>();
        m_Anim->event.connect(*this, [](std::string_view name) { engine::log::info("{}", name); });
        call_every("Play_Next", 0, kSecondsPerClip, [this] { Play_Next(); });
    }

    void Play_Next() {
        using enum Type_Animation;
        const Type_Animation played = m_Curr_Type_Animation;
        m_Anim->play(Animations::Get_Name_Animation(played, Type_Player::Boss_Baital_Vampire), true);
        m_Curr_Type_Animation = played == Idle ? Run : played == Run ? Attack : played == Attack ? Die : Idle;
    }

    static constexpr float kSecondsPerClip = 2;

    Ref<Rig> m_Anim;
    Type_Animation m_Curr_Type_Animation = Type_Animation::Idle;
};
