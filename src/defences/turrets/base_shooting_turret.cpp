#include "defences/turrets/base_shooting_turret.h"

#include "defences/devices/device_bonuses.h"
#include "defences/devices/device_parts.h"
#include "defences/door/door_controller.h"
#include "defences/turrets/look_at_target.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/data/content.h"
#include "foundation/sound_controller.h"
#include "match/game/game_controller.h"
#include "match/layers.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "monsters/boss_manager.h"

using namespace Device_Parts;
using Device_Bonuses::Has_Perk;

namespace {

constexpr float kBulletSpeed = 15;
constexpr float kCompassRange = 1.5f;
constexpr float kElectricNearest = 2;  // nearer than this earns no more speed
constexpr float kBrokenDoorBonus = 0.5f;
constexpr float kRecoilDistance = 0.25f;
constexpr float kRecoilSeconds = 0.1f;
constexpr float kRecoverSeconds = 0.15f;

int Get_Critical_Threshold() {
    if (Has_Perk(Type_Skill_Tree_Gem::Skill_5_Critical_Damage_20_Per)) return 20;
    return Has_Perk(Type_Skill_Tree_Gem::Skill_2_Critical_Damage_10_Per) ? 10 : 0;
}

}  // namespace

void Base_Shooting_Turret::Assemble_Turret(Type_Turret kind) {
    Assemble(kind);
    m_Model_Chan_De = Add_Picture();
    Object& head = m_Model->add_child("Head", Pixels(0, 4));
    m_Look_At_Target = head.add<Look_At_Target>();
    // A fresh bullet lies between the base and the barrel.
    m_Model_Turret = Add_Sprite(head.add_child("Barrel"), {}, Order::kBarrel);
    mIconBullets = m_Model_Turret->object().parent();
    m_Muzzle_Flash = Add_Effect(head, "muzzle_flash", Pixels(0, 56));
    m_Effect_Electric = Add_Effect(object(), content().effects.m_Pref_Effect_Electric);
    Add_Upgrade_Markers(Pixels(0, -50), Pixels(38, 22));
}

void Base_Shooting_Turret::Add_Listener() {
    Add_Data_To_Player();
    Register_Data_Coin_Energy_Change();
    if (!data_Player) return Remove_Effect_Electric();
    Listen(match_channels().m_Live_Data_Turret_Detect_Target, [this] { Update_Detect_Target(); });
    Listen(data_Player->Get_Live_Data_Compass_Change(), [this] { On_Data_Compass_Change(); });
    Listen(data_Player->Get_Live_Data_Bibble_Change(), [this] { On_Data_Bibble_Change(); });
    Listen(data_Player->Get_Live_Data_ATM_Change(), [this] { On_Data_ATM_Change(); });
    Listen(data_Player->Get_Live_Data_Electric_Change(), [this] { On_Data_Electric_Change(); });
    if (!Is_Human()) return;
    Listen(data_Player->Get_Live_Data_Item_Support_Speed_X2(), [this] { Listener_Live_Data_Item_SP_Speed_X2(); });
    Listener_Live_Data_Item_SP_Speed_X2();
    if (Game_Controller::Is_Tutorial_Night()) {
        // The room chooses the turret that the hand points at.
        Listen(match_channels().m_Live_Data_Index_Claimed_Mission_Tutorial, [this] { m_Pos_Tut->destroy_children(); });
    }
}

// Its owner sees the barrel lowered while there is no upgrade to buy.
void Base_Shooting_Turret::Data_Coin_Energy_Change() {
    Base_Turret_Can_Upgrade::Data_Coin_Energy_Change();
    if (!Is_Marked_For_Owner()) return;
    m_Model_Turret->set_sorting_order(m_Obj_Upgrade->active() ? Order::kBarrel : Order::kIdleBarrel);
}

void Base_Shooting_Turret::Update_Model_Price() {
    Base_Turret::Update_Model_Price();
    if (!data_Player) return;
    m_Damage = Get_Skill().damage;
    m_CD = Get_Skill().speed;
    Add_Character_Bonus();
    Check_Data_Perk_Increase_Damage();
    Check_Data_Perk_Increase_Speed_Atk();
    m_Critical_Threshold = Get_Critical_Threshold();
    m_Has_Door_Damage_Perk = Has_Perk(Type_Skill_Tree_Gem::Skill_7_Lose_10_Per_Door_Add_10_Per_Damage);
    On_Data_Compass_Change();
    On_Data_Bibble_Change();
    On_Data_ATM_Change();
    On_Data_Electric_Change();
}

// The owner's support devices and booster

void Base_Shooting_Turret::On_Data_Compass_Change() {
    m_Range = (Get_Skill().range + 1) * (data_Player->Get_Sum_Compass_Builded() > 0 ? kCompassRange : 1);
}

void Base_Shooting_Turret::On_Data_Bibble_Change() {
    m_Has_Bibble = data_Player->Get_Sum_Bibble_Builded() > 0;
}

void Base_Shooting_Turret::On_Data_ATM_Change() {
    m_Has_ATM = data_Player->Get_Sum_ATM_Builded() > 0;
}

void Base_Shooting_Turret::On_Data_Electric_Change() {
    m_Has_Electric = data_Player->Get_Sum_Electric_Builded() > 0;
    Show_Effect_Electric(Has_Live_Target());
}

void Base_Shooting_Turret::Listener_Live_Data_Item_SP_Speed_X2() {
    m_Is_Using_Item_SP_Speed_X2 = data_Player->Get_Live_Data_Item_Support_Speed_X2().Value();
}

// Targets

float Base_Shooting_Turret::Distance_To(const Base_Boss& boss) const {
    return glm::distance(position(), boss.position());
}

bool Base_Shooting_Turret::Has_Live_Target() const {
    return m_Target && m_Target->Get_Is_Live();
}

bool Base_Shooting_Turret::Get_Is_Attacking() const {
    return data_Player && Has_Live_Target() && !Is_Blocked();
}

Ref<Base_Boss> Base_Shooting_Turret::Find_Nearest_Boss() const {
    Ref<Base_Boss> nearest;
    float best = m_Range;
    for (const Ref<Base_Boss>& boss : Boss_Manager::Instance->Get_All_Boss()) {
        if (!boss) continue;
        if (const float distance = Distance_To(*boss); distance < best) {
            nearest = boss;
            best = distance;
        }
    }
    return nearest;
}

void Base_Shooting_Turret::Update_Detect_Target() {
    if (!Is_Working()) return;
    if (Has_Live_Target()) {
        if (Distance_To(*m_Target) <= m_Range) return;
        m_Target = nullptr;
        m_Look_At_Target->Set_Target(nullptr);
        cancel_calls("Fight_Bullet");
    } else {
        On_Target_Lost();
        if (const Ref<Base_Boss> boss = Find_Nearest_Boss(); boss && boss->Get_Is_Live()) {
            Aim_At(*boss);
            Fight_Bullet();
            return Replay_Effect_Electric();
        }
    }
    Remove_Effect_Electric();
}

// A turret is drawn off only a monster that is busy with another room. An attacker that died with its blow draws it
// whatever it shoots, as meant: the next look lets go of the corpse.
void Base_Shooting_Turret::Update_Target_To_Turret(Base_Boss& attacker) {
    if (!Is_Working()) return;
    if (m_Target && attacker.Get_Is_Live() &&
        (!m_Target->Get_Room_Attacking() || m_Target->Get_Room_Attacking() == attacker.Get_Room_Attacking()))
        return;
    if (Distance_To(attacker) <= m_Range) Update_New_Target(attacker);
}

// Turned by a blow on the door, it crackles anew before the shot; a target found by looking round, after it.
void Base_Shooting_Turret::Update_New_Target(Base_Boss& boss) {
    Aim_At(boss);
    Replay_Effect_Electric();
    Fight_Bullet();
}

void Base_Shooting_Turret::Aim_At(Base_Boss& boss) {
    m_Target = boss;
    m_Look_At_Target->Set_Target(boss.Get_Pos_Take_Damage_Look_At());
}

void Base_Shooting_Turret::Replay_Effect_Electric() {
    if (m_Has_Electric) Replay(*m_Effect_Electric);
}

// Firing

// A dead target keeps the rhythm going, without shots, until the next pulse finds another.
void Base_Shooting_Turret::Fight_Bullet() {
    cancel_calls("Fight_Bullet");
    if (!Is_Working()) return;
    if (!Is_Blocked() && Has_Live_Target()) {
        Spawn_Bullet();
        Play_Shot_Effects();
    }
    call_later("Fight_Bullet", Next_Interval(), [this] { Fight_Bullet(); });
    // It crackles on every other step.
    Show_Effect_Electric(!m_Effect_Electric->object().active_self());
}

float Base_Shooting_Turret::Next_Interval() {
    float seconds = m_CD;
    if (m_Has_Bibble) seconds /= 2;
    if (m_Has_Electric && m_Target) seconds *= 1 - 1 / std::max(Distance_To(*m_Target), kElectricNearest);
    if (m_Is_Using_Item_SP_Speed_X2) seconds /= 2;
    return seconds;
}

Model_Shot Base_Shooting_Turret::Make_Shot() const {
    return {.id_Turret = object().id(),
            .is_From_Player = Is_Human(),
            .type_Character = m_Type_Character,
            .type_Turret = type_Turret,
            .level = level_Curr,
            .boss = m_Target,
            .speed = kBulletSpeed,
            .damage = Check_Data_Perk_Skill_28(),
            .critical_Threshold = m_Critical_Threshold};
}

// With the perk, damage rises as the door's health falls.
float Base_Shooting_Turret::Check_Data_Perk_Skill_28() const {
    if (!m_Has_Door_Damage_Perk) return m_Damage;
    const Ref<Door_Controller> door = m_Room_Controller->Get_Door_Of_Room();
    return m_Damage * (1 + kBrokenDoorBonus * (door ? 1 - door->Get_Curr_Percent_HP() : 1));
}

Vec2 Base_Shooting_Turret::Get_Pos_Head() const {
    return m_Look_At_Target->position();
}

void Base_Shooting_Turret::Play_Shot_Effects() {
    Play_Sound_Shoot();
    Replay(*m_Muzzle_Flash);
    // The piercing turret's head stands still.
    if (type_Turret == Type_Turret::Turret_Pierce) return;
    // The kick starts from where the barrel stands, also when the last kick has not ended, but it reaches down to a
    // kick below the barrel's rest, not below where it stands: else a turret that fires faster than a kick lasts
    // would sink its barrel one kick deeper with every shot, until it stood off the turret.
    tweenRecoil.kill();
    tweenRecoil = tween::sequence(*this)
                      .append(tween::move_local_y(*this, *mIconBullets, -kRecoilDistance, kRecoilSeconds))
                      .append(tween::move_local_y(*this, *mIconBullets, 0, kRecoverSeconds).ease(Ease::InOutSine))
                      .on_complete([this] { mIconBullets->set_local_position({}); });
}

void Base_Shooting_Turret::Play_Sound_Shoot() const {
    if (level_Curr < 5) return SoundController::Play_Sounds(Type_Sound::Turret_1);
    SoundController::Play_Sounds(level_Curr == 5 || level_Curr >= 10 ? Type_Sound::Turret_2 : Type_Sound::Turret_3);
}

void Base_Shooting_Turret::Show_Effect_Electric(bool is_Shown) {
    m_Effect_Electric->object().set_active(is_Shown && m_Has_Electric);
}
