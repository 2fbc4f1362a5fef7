/*
 * Flies a turret's shot at its monster and settles the hit. Set_Target loads a shot, rolls for a
 * critical and picks the picture; each fixed step then turns and moves the bullet towards the
 * monster's present position. On arrival it deals damage by the shot's skill, and then, as when
 * the monster is lost, shows the number and vanishes. A pooled bullet is used again, so whatever
 * one flight changes must be reset for the next.
 */
#include "defences/bullets/bullet_controller.h"

#include "defences/bullets/blast.h"
#include "defences/bullets/spawn_pool_bullet_controller.h"
#include "defences/devices/device_parts.h"
#include "defences/numbers/spawn_damage_popups.h"
#include "defences/turrets/look_at_target.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/my_extensions.h"
#include "foundation/recycle_bin.h"
#include "match/data_in_game.h"
#include "match/models/effect_with_skeleton.h"

namespace {

constexpr float kHitDistance = 0.1f;
constexpr float kBarrelSeconds = 0.075f;  // for which it is drawn under the whole scene
constexpr float kExplosionRadius = 1;

// Only levels 6 to 9 are enlarged: 6 gives 1.5 and 9 gives 2, while 5 and 10 both give 1.
float Get_Scale(int level) {
    constexpr int kFirstLarge = 6;
    constexpr float kLarge[] = {1.5f, 1.65f, 1.85f, 2};
    return level >= kFirstLarge && level < kFirstLarge + std::ssize(kLarge) ? kLarge[level - kFirstLarge] : 1;
}

// The bullet's own monster is in the blast too, and so is hit twice.
void Play_Effext_Exploresion_Fire(Vec2 pos, float damage) {
    spawn(Effect_With_Skeleton::Build, Recycle_Bin::Instance->object(), pos)
        .Play_Animation_Explosion_Fire(kExplosionRadius);
    For_Each_Boss_Within(pos, kExplosionRadius,
                         [damage](Base_Boss& boss) { boss.Take_Damage(damage, false, true, 0); });
}

}  // namespace

Bullet_Controller& Bullet_Controller::Build(Object& object) {
    auto& bullet = object.add<Bullet_Controller>();
    bullet.Assemble("Bullet");
    return bullet;
}

void Bullet_Controller::Assemble(std::string name) {
    object().set_name(std::move(name));
    m_Icon = Device_Parts::Add_Sprite(object(), {}, Order::kBullet);
}

void Bullet_Controller::Set_Target(const Model_Shot& shot) {
    m_Shot = shot;
    // Age and end flag still hold the last flight's values in a reused bullet. Without the reset
    // it would not move, or would skip leaving the barrel.
    m_Age = 0;
    is_End = false;
    m_Icon->set_sorting_order(Order::kShotLaunch);
    MyExtensions::Set_Active(m_Effect_Fire, false);
    if (shot.boss) Look_At_Target::Point_At(object(), shot.boss->Get_Pos_Take_Damage()->position());
    Roll_Critical();
    Dress();
}

void Bullet_Controller::Taken_From_Pool(float display_Seconds) {
    m_Is_Pooled = true;
    m_Icon->set_enabled(true);
    // A timer left from the previous flight would otherwise hide this one too early.
    cancel_calls("Hide");
    call_later("Hide", display_Seconds, [this] {
        m_Icon->set_enabled(false);
        MyExtensions::Set_Active(m_Effect_Fire, false);
    });
}

void Bullet_Controller::Roll_Critical() {
    // A threshold of 0 rules criticals out. With 20, a draw of 19 is critical and a draw of 20 is
    // not.
    const bool is_Critical = m_Shot.critical_Threshold > 0 && engine::random().range(1, 99) < m_Shot.critical_Threshold;
    m_Icon->set_color(is_Critical ? Data_In_Game::Get_Color_Boss_Skill_C() : Data_In_Game::Get_Color_Boss_Normal());
    // Doubles the bullet's own shot, so the hit, the explosion and the number shown all use the
    // raised damage.
    if (is_Critical) m_Shot.damage *= 2;
}

void Bullet_Controller::Dress() {
    m_Icon->set_sprite(
        content().match_Sprites.Get_Sprite_Bullet_Player(m_Shot.type_Character, m_Shot.level, m_Shot.type_Turret));
    m_Icon->object().set_scale(Get_Scale(m_Shot.level));
}

void Bullet_Controller::Leave_Barrel() {
    m_Icon->set_sorting_order(Order::kBullet);
    if (m_Shot.type_Bullet_Skill != Type_Bullet_Skill::Calida) return;
    // Made once and then kept, as Set_Target only switches it off between flights.
    if (!m_Effect_Fire) m_Effect_Fire = Device_Parts::Add_Effect(object(), content().effects.m_Pref_Effect_Fire);
    m_Effect_Fire->object().set_active(true);
}

void Bullet_Controller::Loop_Fixed_Update() {
    if (is_End) return;
    // A lost monster ends the flight with no damage dealt, though the number still appears.
    if (!m_Shot.boss || !m_Shot.boss->Get_Is_Live()) return Move_End();

    const float step = engine::Clock::kFixedDelta;
    // The age grows inside the condition and stops once past the limit, so Leave_Barrel runs once
    // for each shot.
    if (m_Age < kBarrelSeconds && (m_Age += step) >= kBarrelSeconds) Leave_Barrel();
    const Vec2 target = m_Shot.boss->Get_Pos_Take_Damage()->position();
    Look_At_Target::Point_At(object(), target);
    object().set_position(engine::move_towards(position(), target, Get_Speed() * step));
    if (glm::distance(position(), target) >= kHitDistance) return;
    Take_Damage_To_Boss(*m_Shot.boss);
    Move_End();
}

void Bullet_Controller::Take_Damage_To_Boss(Base_Boss& boss) {
    const Type_Bullet_Skill skill = m_Shot.type_Bullet_Skill;
    if (skill == Type_Bullet_Skill::None) return boss.Take_Damage(m_Shot.damage, m_Shot.is_From_Player, true, 0);
    // Comes on top of a critical: 10 becomes 20 on the roll and 40 here, while the number shown
    // stays 20.
    if (skill == Type_Bullet_Skill::Zeus)
        return boss.Take_Damage_With_Effect(m_Shot.is_From_Player, m_Shot.damage * 2, skill, 0);
    // The explosion needs a draw below 50 and a monster that is standing still. It does not
    // replace the direct hit, which follows either way.
    if (skill == Type_Bullet_Skill::Calida && engine::random().range(0, 100) < 50 && !boss.Get_Is_Moving()) {
        Play_Effext_Exploresion_Fire(position(), m_Shot.damage);
    }
    boss.Take_Damage_With_Effect(m_Shot.is_From_Player, m_Shot.damage, skill, m_Shot.id_Turret);
}

// The number is the damage carried, whatever armour or lightning made of it.
void Bullet_Controller::Move_End() {
    // Stops further steps, so a bullet waiting in the pool neither moves nor hits until Set_Target
    // clears the flag.
    is_End = true;
    SpawnDamagePopups::Show(m_Shot.damage, position());
    Vanish();
}

void Bullet_Controller::Vanish() {
    if (!m_Is_Pooled) return object().destroy();
    Spawn_Pool_Bullet_Controller::Instance->ReturnDamageLabelToPool(*this);
}
