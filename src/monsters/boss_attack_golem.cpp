/*
 * Leads a monster through a fight with a golem, in stages that the flags record: running there,
 * standing in place, and striking once the golem has stopped too. Move_And_Attack_Golem locks the
 * golem sensor and starts the run, whose end calls Take_Position. Loop_Update then waits for the
 * golem to be ready, keeps the attack going and notices its death. Stop_Attack_Golem clears the
 * stages and unlocks the sensor, at once or after a delay.
 */
#include "monsters/boss_attack_golem.h"

#include "defences/golems/golem_attack.h"
#include "defences/golems/golem_controller.h"
#include "match/room/room_controller.h"
#include "monsters/boss_animation.h"
#include "monsters/boss_movement.h"
#include "monsters/kinds/boss_summon.h"
#include "monsters/sensors/collider_detect_golem.h"

namespace {

constexpr float kOverlookSeconds = 1;

}  // namespace

Boss_Attack_Golem& Boss_Attack_Golem::Build(Base_Boss& boss) {
    auto& fight = boss.object().add<Boss_Attack_Golem>();
    fight.m_Base_Boss = boss;
    fight.m_Collider_Detect_Golem = boss.object().add_child("Detect_Golem").add<Collider_Detect_Golem>(boss);
    return fight;
}

void Boss_Attack_Golem::Move_And_Attack_Golem(Golem_Controller& golem) {
    // An unlocking still pending from the last fight would otherwise free the sensor in the middle
    // of this one.
    m_Tween_Delay_Attack_Golem_Golem.kill();
    m_Curr_Golem_Attacking = golem;
    m_Is_Start_Attack_Golem = true;
    m_Is_Attacking_Golem = m_Is_Start_Attacking_Golem = m_Is_Delay_Active_Collider = false;
    m_Collider_Detect_Golem->Lock_Detect_Golem();

    Base_Boss& boss = *m_Base_Boss;
    boss.Run_To(boss.Get_Boss_ADC() ? boss.CaculatorPosAdcNear() : golem.Get_Room_Controller()->Get_Pos_Boss_Fighting(),
                [this] { Take_Position(); });
}

void Boss_Attack_Golem::Take_Position() {
    // The golem may have gone, or the fight been stopped, during the run.
    if (!m_Curr_Golem_Attacking) return;
    Base_Boss& boss = *m_Base_Boss;
    m_Is_Attacking_Golem = true;
    boss.Set_Is_Attacking_Golem(true);
    boss.Get_Boss_Movement()->Force_Look_At(m_Curr_Golem_Attacking->Get_Room_Controller()->Get_Pos_Golem_Fighting().x);
    boss.Halt();
    // Bats join only a monster that fights at close range.
    if (boss.Get_Boss_ADC()) return;
    for (const Ref<Boss_Summon>& bat : boss.Get_Summons()) {
        if (bat) bat->SetAttackGolem();
    }
}

void Boss_Attack_Golem::Loop_Update() {
    // A stun suspends everything, even noticing that the golem is dead; that waits for the first
    // update after it.
    if (!m_Is_Start_Attack_Golem || CheckStun()) return;
    if (!m_Curr_Golem_Attacking || !m_Curr_Golem_Attacking->Get_Is_Live()) return End_Attack_Golem();
    if (!m_Is_Attacking_Golem) return;

    // Once true it stays true for this fight, even if the golem moves again.
    m_Is_Start_Attacking_Golem |= m_Curr_Golem_Attacking->Get_Is_Stop_Move_Attack();
    // Also starts the loop afresh after any interruption.
    if (m_Is_Start_Attacking_Golem && !Is_Attack(m_Base_Boss->Get_Curr_Animation())) m_Base_Boss->Start_Attack();
}

bool Boss_Attack_Golem::CheckStun() const {
    return m_Base_Boss->Get_Is_Stunning();
}

// Takes the golem as an argument and not from m_Curr_Golem_Attacking, which may be empty or
// another golem by the time a shot lands.
void Boss_Attack_Golem::Take_Damage_To_Golem_Of_ADC(float damage, Ref<Golem_Controller> golemController) {
    if (golemController && golemController->Get_Is_Live()) golemController->Apply_Damage(damage);
}

void Boss_Attack_Golem::End_Attack_Golem() {
    // Cleared first, so that Stop_Attack_Golem does not call End_Attack_Boss on a golem that is
    // dead or gone.
    m_Curr_Golem_Attacking = nullptr;
    Boss_Movement& movement = *m_Base_Boss->Get_Boss_Movement();
    movement.Stop_Move();
    movement.Set_Moving_To_Point(false);
    Stop_Attack_Golem(false);
    m_Base_Boss->Kill_Golem_Success();
}

// Also runs when there is no golem, as in a retreat; then it only resets the flags and sees to the
// sensor.
void Boss_Attack_Golem::Stop_Attack_Golem(bool is_Delay_Active_Collider) {
    if (m_Curr_Golem_Attacking && m_Curr_Golem_Attacking->Get_Golem_Attack()->GetGolemWork()) {
        m_Curr_Golem_Attacking->End_Attack_Boss();
    }
    m_Base_Boss->Set_Is_Attacking_Golem(false);
    m_Curr_Golem_Attacking = nullptr;
    m_Is_Start_Attack_Golem = m_Is_Attacking_Golem = m_Is_Start_Attacking_Golem = false;

    m_Tween_Delay_Attack_Golem_Golem.kill();
    m_Is_Delay_Active_Collider = is_Delay_Active_Collider;
    if (!is_Delay_Active_Collider) return Reset_Lock_Golem();
    // Until the second is over the sensor stays locked, so the monster overlooks golems; a new
    // fight or another stop cancels the wait.
    m_Tween_Delay_Attack_Golem_Golem = after(kOverlookSeconds, [this] { Reset_Lock_Golem(); });
}

void Boss_Attack_Golem::Reset_Lock_Golem() {
    m_Collider_Detect_Golem->Reset_Lock_Golem();
}
