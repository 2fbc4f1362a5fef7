#include "monsters/ranged/bullet_controller_boss.h"

#include "defences/numbers/spawn_damage_popups.h"
#include "defences/turrets/look_at_target.h"
#include "engine/graphics/sprite_renderer.h"
#include "match/layers.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "monsters/ranged/spawn_pool_bullet_boss_controller.h"

namespace {

// Tiles a second for each second between the monster's shots: the slower it shoots, the faster they fly.
constexpr float kSpeedPerInterval = 12.5f;
constexpr float kHitDistance = 0.1f;
constexpr float kStaffSeconds = 0.075f;  // for which it is drawn behind the figures
constexpr float kShownSeconds = 1;

}  // namespace

Bullet_Controller_Boss& Bullet_Controller_Boss::Build(Object& object) {
    object.set_name("Bullet_Boss");
    auto& bullet = object.add<Bullet_Controller_Boss>();
    bullet.m_Icon = object.add<SpriteRenderer>(engine::sprite("shots/monster-1"), Order::kBullet);
    return bullet;
}

void Bullet_Controller_Boss::Set_Target(Object& target, float speed, float damage, Base_Boss& base_Boss) {
    m_Target = target;
    m_Speed = speed;
    m_Damage = damage;
    m_Boss = base_Boss;
    is_End = false;
    m_Age = 0;
    m_Icon->set_sorting_order(Order::kShotLaunch);
    m_Icon->set_enabled(true);
}

void Bullet_Controller_Boss::Loop_Fixed_Update() {
    if (is_End) return;
    if (!m_Target || !m_Boss || !m_Boss->Get_Is_Live()) return Move_End();

    m_Age += engine::clock().delta();
    if (m_Age >= kStaffSeconds) m_Icon->set_sorting_order(Order::kBullet);
    // Past its time it is put out of sight, and flies on to its hit.
    if (m_Age > kShownSeconds) m_Icon->set_enabled(false);

    const Vec2 goal = m_Target->position();
    Look_At_Target::Point_At(object(), goal);
    object().set_position(
        engine::move_towards(position(), goal, m_Speed * kSpeedPerInterval * engine::clock().delta()));
    if (glm::distance(position(), goal) >= kHitDistance) return;
    Move_End();
    Take_Damage_To_Target();
}

void Bullet_Controller_Boss::Take_Damage_To_Target() {
    Base_Boss& boss = *m_Boss;
    const Ref<Room_Controller> room = boss.Get_Room_Attacking();
    if (!room) return;

    if (boss.Is_Bool_Golem()) {
        boss.Take_Damage_To_Golem();
    } else if (room->m_Door) {
        boss.Take_Damage_To_Door();
    } else if (room->Get_Type_Character() == Type_Character::Onslaught) {
        if (room->m_Temp_Door) boss.Take_Damage_To_Temp_Door();
    } else if (room->m_Bed) {
        boss.Start_Move_Attack_Player();
    }
}

// The number shows even when the bullet has missed.
void Bullet_Controller_Boss::Move_End() {
    is_End = true;
    SpawnDamagePopups::Show(m_Damage, position());
    Spawn_Pool_Bullet_Boss_Controller::Instance->ReturnDamageLabelToPool(*this);
}
