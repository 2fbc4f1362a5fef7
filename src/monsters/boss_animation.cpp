/*
 * Keeps the clip and pace last asked for, plays them on the monster's rig, and acts on the events
 * that the rig sends back. A request passes through Play_Animation, which restarts the clip only
 * on a change but refreshes facing and claw marks each time. Register_Attack_Anim needs the rig
 * from Set_Anim; from then on its events reach OnUserDefinedEvent, which strikes, shoots or
 * summons through Base_Boss.
 */
#include "monsters/boss_animation.h"

#include "engine/animation/rig.h"
#include "foundation/animations.h"
#include "foundation/my_utils.h"
#include "match/data_in_game.h"
#include "match/layers.h"
#include "monsters/base_boss.h"
#include "monsters/boss_movement.h"

namespace {

constexpr std::string_view kClawClip = "attack";

}  // namespace

Boss_Animation& Boss_Animation::Build(Base_Boss& boss) {
    auto& animation = boss.object().add<Boss_Animation>();
    animation.m_Base_Boss = boss;
    Object& claws = boss.object().add_child("Door_Attack");
    claws.set_active(false);
    animation.m_Anim_Attack = claws.add<Rig>("door-attack");
    animation.m_Anim_Attack->set_sorting_order(Order::kEffect);
    return animation;
}

void Boss_Animation::Set_Anim(Rig& skeleton) {
    m_Anim = skeleton;
}

void Boss_Animation::Register_Attack_Anim() {
    // Disconnecting first keeps a second registration from landing every blow twice.
    m_Anim->event.disconnect(*this);
    m_Anim->event.connect(*this, &Boss_Animation::OnUserDefinedEvent);
}

void Boss_Animation::Play_Animation(Type_Animation type_Animation, float speed_Attack, bool is_Force_Attack) {
    // Stored even if the clip goes on unchanged, so a normal request for the same attack makes its
    // events count again.
    m_Is_Force_Attack = is_Force_Attack;
    if (type_Animation != m_Current_Anim || speed_Attack != m_Speed_Attack) {
        m_Current_Anim = type_Animation;
        m_Speed_Attack = speed_Attack;
        On_Ready_Play_Anim();
    }
    // Outside the condition, because the target may have changed while the clip has not.
    Set_Active_Anim_Door_Attack(Is_Attack(m_Current_Anim));
}

void Boss_Animation::On_Ready_Play_Anim() {
    using enum Type_Animation;
    // The request stays noted in the fields, and calling this again once there is a rig plays it.
    if (!m_Anim) return;
    const std::string_view clip = Animations::Get_Name_Animation(m_Current_Anim, m_Base_Boss->Get_Type_Boss());
    // Everything loops except dying, which plays once.
    m_Anim->play(clip, m_Current_Anim != Die);
    m_Anim->set_color(m_Current_Anim == Attack_SKill_C ? Data_In_Game::Get_Color_Boss_Skill_C()
                                                       : Data_In_Game::Get_Color_Boss_Normal());
    // Idling and dying go at the pace of whatever came before.
    if (Is_Attack(m_Current_Anim) || m_Current_Anim == Run || m_Current_Anim == Move) {
        // The attack interval sets the pace: a clip of 1 second that should last 0.5 has to run at
        // 2.
        m_Anim->set_time_scale(My_Utils::Get_Time_Scale_Anim(Get_Duration_Anim(m_Current_Anim), m_Speed_Attack));
    }
}

float Boss_Animation::Get_Duration_Anim(Type_Animation type_Animation) const {
    return My_Utils::Get_Duration_Anim(m_Anim,
                                       Animations::Get_Name_Animation(type_Animation, m_Base_Boss->Get_Type_Boss()));
}

void Boss_Animation::Set_Active_Anim_Door_Attack(bool is_Active) {
    const Base_Boss& boss = *m_Base_Boss;
    Boss_Movement& movement = *boss.Get_Boss_Movement();
    const Vec2 target = boss.Get_Pos_Attack();
    if (is_Active) {
        movement.Force_Look_At(target.x);
    } else if (!boss.Get_Is_Attacking_Golem()) {
        // A walk that follows turns it the way it goes.
        movement.Reset_Force_Look_At();
        movement.Update_Look_At(target.x);
    }

    Object& claws = m_Anim_Attack->object();
    // A monster that shoots leaves no claw marks; its facing has been set above all the same.
    claws.set_active(is_Active && !boss.Get_Boss_ADC());
    if (!claws.active_self()) return;
    claws.set_position(target);
    m_Anim_Attack->set_flipped(boss.Get_Curr_Direction() == Type_Direction::Left);
    m_Anim_Attack->set_time_scale(My_Utils::Get_Time_Scale_Anim(m_Anim_Attack, kClawClip, m_Speed_Attack));
    m_Anim_Attack->play(kClawClip, true);
}

void Boss_Animation::OnUserDefinedEvent(std::string_view name) {
    if (m_Is_Force_Attack) return;
    if (name == "attack") Land_Attack();
    if (name == "summon") Summon();
}

void Boss_Animation::Land_Attack() {
    Base_Boss& boss = *m_Base_Boss;
    // Asked first, so a shooter fires at golems and doors alike and never strikes them directly.
    if (boss.Get_Boss_ADC()) {
        boss.Update_Spawn_Bullet_ADC();
    } else if (boss.Get_Is_Attacking_Golem()) {
        boss.Take_Damage_To_Golem();
    } else {
        boss.Take_Damage_To_Door();
    }
}

void Boss_Animation::Summon() {
    if (m_Base_Boss->Has_Free_Summon_Slot()) {
        m_Base_Boss->Spawn_Boss_Summon();
    } else {
        // With no slot free the monster makes an ordinary attack movement instead. It is forced,
        // so its events are ignored: it neither does damage nor calls Summon again.
        Play_Animation(Type_Animation::Attack, 1, true);
    }
}
