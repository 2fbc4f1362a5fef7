/*
 * Chooses and paces the golem's clip, and passes the rig's "attack" events on to the controller as
 * blows. Play_Animation records the wanted clip, and On_Ready_Play_Anim starts it. For the fire
 * golem, blows are counted at the events, but the clip changes only when a loop ends.
 */
#include "defences/golems/golem_animation.h"

#include "defences/golems/golem_controller.h"
#include "engine/animation/rig.h"
#include "foundation/animations.h"
#include "foundation/data/content.h"
#include "foundation/effects.h"
#include "foundation/my_utils.h"

namespace {

constexpr float kLoopSeconds = 1;
constexpr float kRunLoopSeconds = 0.667f;
constexpr int kLightBlows = 2;

}  // namespace

void Golem_Animation::Register_Attack_Anim() {
    m_Anim->event.connect(*this, &Golem_Animation::OnUserDefinedEvent);
    m_Anim->completed.connect(*this, &Golem_Animation::On_Loop_Complete);
    // Starts whichever clip was last asked for, since a request made before the rig arrived was
    // recorded but could not play.
    On_Ready_Play_Anim();
}

bool Golem_Animation::Is_Attacking() const {
    return m_Current_Anim == Type_Animation::Attack || m_Current_Anim == Type_Animation::Attack_3;
}

void Golem_Animation::Play_Animation(Type_Animation type_Animation) {
    if (std::exchange(m_Current_Anim, type_Animation) == type_Animation) return;
    // A change of clip restarts the count. Two light blows bring on Attack_3, and going back to
    // Attack clears the heavy blow's own count, so two light ones are needed again.
    m_Count_Anim_Attack = 0;
    m_Anim_Aura->set_active(Is_Attacking());
    On_Ready_Play_Anim();
}

void Golem_Animation::On_Ready_Play_Anim() {
    const std::string_view clip = Animations::Get_Name_Animation(m_Current_Anim, m_Golem_Controller->Get_Type_Golem());
    // Die plays once and the other clips loop. If the rig can't play the clip, its time scale is
    // left as it was.
    if (!m_Anim->play(clip, m_Current_Anim != Type_Animation::Die)) return;
    const float seconds = m_Current_Anim == Type_Animation::Run ? kRunLoopSeconds : kLoopSeconds;
    m_Anim->set_time_scale(My_Utils::Get_Time_Scale_Anim(m_Anim, clip, seconds));
}

void Golem_Animation::OnUserDefinedEvent(std::string_view name) {
    // A clip may still send events after the golem has died, and those must not deal damage.
    if (name != "attack" || !m_Golem_Controller->Get_Is_Live()) return;
    ++m_Count_Anim_Attack;
    if (m_Current_Anim == Type_Animation::Attack_3 && m_Golem_Controller->Get_Curr_Boss_Attacking()) {
        My_Utils::Play_Pref_Effect(content().effects.m_Pref_Effect_Explosion_Fire, *m_Pos_Hit_Attack_3);
    }
    m_Golem_Controller->Take_Damage_To_Boss();
}

void Golem_Animation::On_Loop_Complete() {
    if (m_Current_Anim == Type_Animation::Attack_3) return Play_Animation(Type_Animation::Attack);
    if (m_Count_Anim_Attack >= kLightBlows && m_Golem_Controller->Get_Type_Golem() == Type_Golem::Golem_Fire) {
        Play_Animation(Type_Animation::Attack_3);
    }
}
