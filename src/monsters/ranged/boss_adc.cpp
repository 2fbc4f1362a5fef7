/*
 * Two paths lead in. A pulse on the turrets' channel picks or drops a target, while a blow looks
 * the room up again, chooses afresh between golem, door and bed, aims and fires. Both share the
 * remembered room and target, so a shot never relies on what an earlier pulse chose.
 */
#include "monsters/ranged/boss_adc.h"

#include "defences/bed/bed_controller.h"
#include "defences/door/door_controller.h"
#include "defences/door/temp_door.h"
#include "defences/golems/golem_controller.h"
#include "defences/turrets/look_at_target.h"
#include "foundation/sound_controller.h"
#include "match/game/game_controller.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "monsters/ranged/spawn_pool_bullet_boss_controller.h"

Boss_ADC& Boss_ADC::Build(Base_Boss& boss) {
    auto& ranged = boss.object().add<Boss_ADC>();
    ranged.base_Boss = boss;
    ranged.m_Look_At_Target = boss.object().add_child("Aim").add<Look_At_Target>();
    return ranged;
}

void Boss_ADC::Add_Listener() {
    match_channels().m_Live_Data_Turret_Detect_Target.OnValueChanged.connect(*this, &Boss_ADC::Update_Detect_Target);
}

void Boss_ADC::on_disable() {
    match_channels().m_Live_Data_Turret_Detect_Target.Stop_Listening(*this);
}

void Boss_ADC::Set_Room_Controller() {
    m_Room_Controller = base_Boss->Get_Room_Attacking();
}

// It has no room while it catches up, retreats or fails to choose one.
bool Boss_ADC::Has_Work() {
    Set_Room_Controller();
    return m_Room_Controller && m_Room_Controller->m_Bed && !Game_Controller::Get_Is_End_Level();
}

// Aiming

// It is meant that this asks the room seen last, not the room attacked now: only a blow or a pulse takes that up.
bool Boss_ADC::Is_Idle_In_Room_Seen() const {
    return Game_Controller::Get_Is_End_Level() || (m_Room_Controller && !m_Room_Controller->m_Bed);
}

// The turrets' pulse only keeps the target up to date: every shot comes from a blow of the figure.
void Boss_ADC::Update_Detect_Target() {
    // With no room remembered yet this test lets the pulse through, so that it can look one up.
    if (Is_Idle_In_Room_Seen()) return;
    Set_Room_Controller();
    if (!m_Room_Controller) return;
    const Room_Controller& room = *m_Room_Controller;
    if (!m_Target) {
        // Range is strict here: with a range of 5, a door 4.9 away is taken, but one at exactly 5
        // gives way to the bed, whose distance is not asked.
        const bool is_Door_Near = room.m_Door && glm::distance(position(), room.Get_Pos_Door_Of_Room()) < m_Range;
        if (is_Door_Near) {
            m_Target = room.m_Door->object();
        } else if (room.m_Bed) {
            m_Target = room.m_Bed->object();
        }
    } else if (glm::distance(position(), m_Target->position()) > m_Range) {
        Aim_At(nullptr);
    }
}

void Boss_ADC::Update_New_Target(Object& target) {
    if (Is_Idle_In_Room_Seen() || glm::distance(position(), target.position()) > m_Range) return;
    // This aim is provisional: Fight_Bullet chooses again, so with a golem to fight the shot goes
    // there and not at `target`.
    Aim_At(target);
    Fight_Bullet();
}

void Boss_ADC::Aim_At(Ref<Object> target) {
    m_Target = target;
    // The aiming part moves to the point where bullets start, so that the rotation which
    // Spawn_Bullet copies is measured from there.
    m_Look_At_Target->object().set_position(base_Boss->GetPosBulletAdc());
    m_Look_At_Target->Set_Target(target);
}

// Shooting

void Boss_ADC::Fight_Bullet() {
    if (!Has_Work()) return;
    Aim_At(Choose_Target());
    Spawn_Bullet();
}

// Needs a passed Has_Work in the same call: it reads the room unchecked, and without a door the
// bed too.
Object& Boss_ADC::Choose_Target() const {
    if (const Ref<Golem_Controller> golem = base_Boss->Get_Room_Golem()) return *golem->m_Pos_Apply_Damage;
    const Room_Controller& room = *m_Room_Controller;
    return room.m_Door ? room.m_Door->object() : room.m_Bed->object();
}

void Boss_ADC::Spawn_Bullet() {
    Base_Boss& boss = *base_Boss;
    Bullet_Controller_Boss& bullet = Spawn_Pool_Bullet_Boss_Controller::Instance->Create_Bullet(boss.GetPosBulletAdc());
    bullet.object().set_rotation(m_Look_At_Target->object().rotation());
    // The attack speed becomes the flight speed, at 12.5 tiles a second per unit: 0.8 gives 10.
    bullet.Set_Target(*m_Target, boss.Get_Base_Attack_Speed(), boss.Get_Base_Damage(), boss);
    Play_Sound_Shoot();
}

void Boss_ADC::Play_Sound_Shoot() {
    SoundController::Play_Sounds(Type_Sound::Turret_1);
}
