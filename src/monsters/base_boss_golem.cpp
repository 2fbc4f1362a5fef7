// A monster's side of a golem fight, and how it takes up what the fight interrupted.
#include "defences/bed/bed_controller.h"
#include "defences/golems/golem_attack.h"
#include "defences/golems/golem_controller.h"
#include "engine/physics/collider.h"
#include "match/layers.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "monsters/boss_attack_golem.h"

namespace {

// A stunned monster looks again eight times a second to see whether it can go on.
constexpr float kStunCheckSeconds = 0.125f;
constexpr float kNearGolemRadius = 2;

}  // namespace

// Callers need no liveness test of their own: a missing room, bed or golem and a dead golem all
// come back as null.
Ref<Golem_Controller> Base_Boss::Get_Room_Golem() const {
    if (!m_Room_Attacking || !m_Room_Attacking->m_Bed) return {};
    const Ref<Golem_Controller> golem = m_Room_Attacking->m_Bed->Get_Golem();
    return golem && golem->Get_Is_Live() ? golem : nullptr;
}

Ref<Golem_Controller> Base_Boss::Get_Curr_Golem_Attack() const {
    return m_Boss_Attack_Golem->Get_Curr_Golem();
}

bool Base_Boss::Get_Is_Delay_Active_Collider() const {
    return m_Boss_Attack_Golem->Get_Is_Delay_Active_Collider();
}

// If Can_Set_Out refuses, neither the timer nor the flags change. Otherwise the limit at the door
// restarts with its full 20 seconds, except in a challenge, which has none.
void Base_Boss::Set_Target_Golem(Golem_Controller& golem_Controller) {
    if (!Can_Set_Out()) return;
    m_Time_Start_Attack_Golem = engine::clock().time();
    Restart_Door_Timer(0);
    // Tells Continue_Move that a walk to the door was cut short. A run at a player is taken up
    // through m_Is_Attacking_Player instead.
    if (!m_Is_Attacking_Player) m_Is_Moving_Attack_Door_Pause_By_Golem = true;
    m_Call_Start_Move_To_Door_From_Golem = true;
    m_Boss_Attack_Golem->Move_And_Attack_Golem(golem_Controller);
}

// The monster counts as an attacker of the golem's room for as long as it fights.
void Base_Boss::Set_Is_Attacking_Golem(bool is_Attacking) {
    // Set ahead of the golem test, so the flag is cleared even when the golem is already gone.
    m_Is_Attacking_Golem = is_Attacking;
    const Ref<Golem_Controller> golem = Get_Curr_Golem_Attack();
    if (!golem) return;

    // To leave a room and come straight back would send its golem home, and the monster would wait for it for ever.
    const bool stays = is_Attacking && m_Room_Attacking == golem->Get_Room_Controller();
    if (m_Room_Attacking && !stays) m_Room_Attacking->Stop_Status_Attacking(*this);
    // When the fight ends, m_Room_Attacking stays set, so the monster still has a room to turn
    // back to.
    if (!is_Attacking) return;
    m_Room_Attacking = golem->Get_Room_Controller();
    m_Room_Attacking->Set_Status_Attacking(*this, true);
}

void Base_Boss::Take_Damage_To_Golem() {
    if (!m_Room_Attacking) return;
    // Casts a charm that Set_Active_Skill_N has armed; the next call of Use_Attack_Skills would
    // drop it unspent.
    On_Ready_Play_Skill_N();
    if (m_Is_Boss_ADC) {
        m_Boss_Attack_Golem->Take_Damage_To_Golem_Of_ADC(Get_Damage_Attack(), Get_Room_Golem());
    } else {
        m_Boss_Attack_Golem->Take_Damage_To_Golem(Get_Damage_Attack());
    }
}

void Base_Boss::Kill_Golem_Success() {
    m_Is_Listed_After_Golem = m_Room_Attacking && m_Room_Attacking->Check_Contain_In_Boss_Attacking(*this);
    // Summons still busy with a golem of their own keep their flag.
    For_Each_Summon([](Base_Boss& bat) {
        if (!bat.Get_Curr_Golem_Attack()) bat.m_Is_Attacking_Golem = false;
    });
    Halt();
    Continue_Move();
}

void Base_Boss::Continue_Move() {
    // Dropping a check that is still pending keeps a single chain of them, whoever calls.
    cancel_calls("Loop_Check_Stun");
    if (m_Is_Stun) return call_later("Loop_Check_Stun", kStunCheckSeconds, [this] { Continue_Move(); });

    // Taken back even when the run at a player wins below, so an old interruption cannot steer a
    // later return.
    const bool was_On_Its_Way = std::exchange(m_Is_Moving_Attack_Door_Pause_By_Golem, false);
    if (m_Is_Attacking_Player) {
        Start_Move_Attack_Player();
    } else if (was_On_Its_Way) {
        Move_And_Attack_Door(true);
    } else {
        Start_Move_And_Attack_Door(true);
    }
}

void Base_Boss::Notify_Golem_Near_Move_To_Default() {
    for (const Ref<Collider>& hit : engine::overlap_circle(position(), kNearGolemRadius, Layer_Mask::kGolems)) {
        const Ref<Golem_Controller> golem = hit->object().get<Golem_Controller>();
        if (golem && golem->Get_Is_Live()) golem->Get_Golem_Attack()->End_Attack_Boss();
    }
}
