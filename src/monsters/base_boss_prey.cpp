// A monster with nothing left in its way: the run to a bed, and the chase of a character caught outside.
#include "defences/bed/bed_controller.h"
#include "foundation/save/data_saved.h"
#include "match/characters/character_controller.h"
#include "match/game/game_controller.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "monsters/boss_animation.h"
#include "monsters/boss_movement.h"
#include "monsters/reentry_guard.h"
#include "monsters/sensors/collider_boss_detect_turret.h"
#include "monsters/sensors/collider_detect_character.h"

namespace {

constexpr float kMeleeKillSeconds = 1;
constexpr float kRangedKillSeconds = 0.75f;

bool Raises_Temp_Door(Room_Controller& room, Base_Turret& fallen_Door) {
    // The building call stands last because it acts: && reaches it only for a Safeguard's room
    // with the second skill unlocked.
    return room.Get_Type_Character() == Type_Character::Safeguard &&
           DataSaved::Get_Is_Unlock_Skill_2(Type_Character::Safeguard) &&
           room.Check_And_Build_Skill_2_Safeguard(fallen_Door);
}

}  // namespace

// Without a fallen door no temporary one is tried, and the run begins as soon as the guard and
// Can_Set_Out allow it.
void Base_Boss::Start_Move_Attack_Player(Ref<Base_Turret> fallen_Door) {
    const Reentry_Guard guard(isAttackingPlayer, "Start_Move_Attack_Player");
    if (guard.Is_Refused() || !Can_Set_Out()) return;
    // The attack loop goes on, and its next step finds the temporary door.
    if (fallen_Door && m_Room_Attacking && Raises_Temp_Door(*m_Room_Attacking, *fallen_Door)) return;
    On_Ready_Move_Attack_Player();
}

void Base_Boss::On_Ready_Move_Attack_Player() {
    // Otherwise the limit set by Restart_Door_Timer could run out in the middle of the run and
    // send the monster to another room.
    Cancle_Start_Move_To_Door();
    if (!m_Room_Attacking) return Start_Move_To_Door();
    const Ref<Bed_Controller> bed = m_Room_Attacking->m_Bed;
    // A room without a bed offers nothing to run for, so it is closed as if the kill were done,
    // which leads to a new choice.
    if (!bed) return On_Ready_Kill_Player_Done();

    Show_Health_Bar();
    m_Is_Attacking_Player = true;
    m_Pos_Attack = bed->position();
    Set_Active_Collider_Detect_Target(true);
    Play_Animation(Type_Animation::Run);
    m_Boss_Movement->Set_Start_Move_To_Target(bed->object(), [this] { Kill_Player_Done(); });
    // A stun does not skip the setup: flag, detector and target are in place first, and then the
    // monster is halted.
    if (m_Is_Stun) Halt();
}

void Base_Boss::Kill_Player_Done() {
    // A second arrival replaces the pending blow, so one run is not finished twice.
    cancel_calls("On_Ready_Kill_Player_Done");
    const Ref<Bed_Controller> bed = m_Room_Attacking ? m_Room_Attacking->m_Bed : nullptr;
    if (!bed) return On_Ready_Kill_Player_Done();

    m_Pos_Attack = bed->position();
    m_Boss_Animation->Play_Animation(Type_Animation::Attack, 1, false);
    bed->Play_Sound_Character_Die();
    // The kill waits for the blow to be seen, 0.75 seconds for a ranged monster and one second for
    // the others. Until then Start_Move_To_Door can still cancel it by this name.
    call_later("On_Ready_Kill_Player_Done", m_Is_Boss_ADC ? kRangedKillSeconds : kMeleeKillSeconds,
               [this] { On_Ready_Kill_Player_Done(); });
}

void Base_Boss::On_Ready_Kill_Player_Done() {
    const Reentry_Guard guard(isProcessingKillPlayerDone, "On_Ready_Kill_Player_Done");
    if (guard.Is_Refused() || Game_Controller::Get_Is_End_Level()) return;

    // Must come before Leave_Room, which clears m_Room_Attacking and with it the way to the bed.
    if (m_Room_Attacking && m_Room_Attacking->m_Bed) m_Room_Attacking->m_Bed->On_Died();
    m_Boss_Movement->Reset_Force_Look_At();
    m_Is_Attacking_Player = false;
    Leave_Room();
    Start_Move_To_Door();
    Set_Active_Collider_Detect_Target(false);
}

void Base_Boss::Set_Active_Collider_Detect_Target(bool is_Active) {
    m_Collider_Detect_Target->Set_Detect_Turret(is_Active);
}

// The chase

void Base_Boss::Set_Target_Character(Ref<Character_Controller> target) {
    m_Target_Character = target;
    m_Is_Attacking_Player = true;
    if (target) m_Boss_Movement->Move_To_Character();
}

Ref<Object> Base_Boss::Get_Target_Character() const {
    if (!m_Target_Character) return {};
    return m_Target_Character->object();
}

void Base_Boss::Reset_Detect_Character() {
    m_Target_Character = nullptr;
    // A chase may have interrupted a run to a bed. The detector that such a run switches on tells
    // whether the monster still counts as attacking.
    m_Is_Attacking_Player = m_Collider_Detect_Target->Is_Armed();
    m_Collider_Detect_Character->Reset_Lock_Character();
}

// It takes up its walk, or goes back to whatever the chase drew it from.
void Base_Boss::Resume_After_Chase() {
    // A monster stunned on its walk gets no order here and stays as it is.
    if (Get_Is_Moving()) {
        if (!m_Is_Stun) m_Boss_Movement->Continue_Move();
    } else if (m_Is_Moving_To_Health_Point) {
        Play_Animation(Type_Animation::Idle);
    } else {
        Start_Move_And_Attack_Door(false);
    }
}
