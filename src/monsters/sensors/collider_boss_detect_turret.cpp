#include "monsters/sensors/collider_boss_detect_turret.h"

#include "defences/devices/base_turret.h"
#include "match/game/game_controller.h"
#include "match/layers.h"
#include "monsters/base_boss.h"
#include "monsters/boss_movement.h"

namespace {

// Less than a monster keeps from the walls, so that it never reaches a door that it only passes.
constexpr float kDeviceSensorRadius = 0.2f;
constexpr float kStunCheckSeconds = 0.125f;
constexpr float kStrikeSeconds = 1;

bool Is_Door(const Base_Turret& device) {
    return device.Get_Type_Turret() == Type_Turret::Door || device.Get_Type_Turret() == Type_Turret::Temp_Door;
}

}  // namespace

Collider_Boss_Detect_Turret::Collider_Boss_Detect_Turret(Base_Boss& boss)
    : Boss_Sensor(boss, kDeviceSensorRadius, Layer_Mask::kDevices) {}

// Arming it afresh mid-blow makes it meet the device, and stop the monster, again.
void Collider_Boss_Detect_Turret::Set_Detect_Turret(bool is_Detect_Turret) {
    cancel_all_calls();
    if (!is_Detect_Turret) m_Door_Struck = nullptr;
    object().set_active(is_Detect_Turret);
    Set_Locked(false);
}

void Collider_Boss_Detect_Turret::On_Contact(Object& other) {
    const Ref<Base_Turret> device = other.get<Base_Turret>();
    if (!device || device == m_Door_Struck || device->Get_Type_Turret() == Type_Turret::Ground) return;
    const bool is_Chasing = m_Base_Boss->Get_Boss_Movement()->Get_Is_Moving_Attack_Character();
    if (is_Chasing && device->Get_Type_Turret() == Type_Turret::Door) return;

    Set_Locked(true);
    m_Turret_Attacking = device;
    m_Base_Boss->Halt();
    Loop_Check_Stun(0);
}

// Strikes as soon as the monster is free to.
void Collider_Boss_Detect_Turret::Loop_Check_Stun(float delay) {
    call_later("Loop_Check_Stun", delay,
               [this] { m_Base_Boss->Get_Is_Stunning() ? Loop_Check_Stun(kStunCheckSeconds) : On_Ready_Kill(); });
}

void Collider_Boss_Detect_Turret::On_Ready_Kill() {
    m_Base_Boss->Halt();
    if (m_Turret_Attacking && m_Turret_Attacking->Get_Type_Turret() != Type_Turret::Temp_Door) {
        m_Base_Boss->Get_Boss_Movement()->Strike_For_Show(m_Turret_Attacking->position());
        m_Turret_Attacking->Play_Sound_Character_Die();
    }
    call_later("Continue_Move", kStrikeSeconds, [this] { Continue_Move(); });
    cancel_calls("Loop_Check_Null_Turret_Attacking");
    call_every("Loop_Check_Null_Turret_Attacking", kStrikeSeconds, kStunCheckSeconds,
               [this] { Loop_Check_Null_Turret_Attacking(); });
}

// A blow that a stun has spoiled is not struck again at a device that has gone meanwhile.
void Collider_Boss_Detect_Turret::Loop_Check_Null_Turret_Attacking() {
    if (!m_Turret_Attacking && !m_Base_Boss->Get_Is_Stunning()) Continue_Move();
}

void Collider_Boss_Detect_Turret::Continue_Move() {
    if (Game_Controller::Get_Is_End_Level()) return;
    if (m_Base_Boss->Get_Is_Stunning()) return Loop_Check_Stun(kStunCheckSeconds);

    cancel_all_calls();
    m_Base_Boss->Get_Boss_Movement()->Continue_Move();
    Set_Locked(false);
    if (!m_Turret_Attacking) return;
    if (Is_Door(*m_Turret_Attacking)) {
        m_Door_Struck = m_Turret_Attacking;
    } else {
        m_Turret_Attacking->On_Died();
    }
}
