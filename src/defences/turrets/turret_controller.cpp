/*
 * Turns the shared firing rhythm into bullets and pay, and takes in the owner's character and
 * perks. At each re-pricing the base class resets m_Damage and m_CD, then calls
 * Add_Character_Bonus and the two perk methods, which change those fields in place. At each shot
 * Spawn_Bullet fills in a Model_Shot, launches it and, with an ATM, starts a routine that pays at
 * the end of the frame. Stun, scare and charm are set from outside, each with its own effect over
 * the turret.
 */
#include "defences/turrets/turret_controller.h"

#include "defences/bullets/spawn_pool_bullet_controller.h"
#include "defences/devices/collect_popup.h"
#include "defences/devices/device_bonuses.h"
#include "defences/devices/device_parts.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/data/content.h"
#include "foundation/effects.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"
#include "match/room/room_controller.h"

using namespace Device_Bonuses;
using namespace Device_Parts;

namespace {

constexpr float kHunterDamage = 1.3f, kSkilledComputerHunterDamage = 1.5f;
constexpr float kRobotInterval = 0.8f;
constexpr float kTutorialHandDelay = 0.125f;

// The three strongest multiply far beyond what their names say.
constexpr Perk_Factor kDamagePerks[] = {
    {Type_Skill_Tree::Skill_29_Damage_40_Per, 4},   {Type_Skill_Tree::Skill_24_Damage_25_Per, 2.5f},
    {Type_Skill_Tree::Skill_19_Damage_20_Per, 2},   {Type_Skill_Tree::Skill_10_Damage_15_Per, 1.15f},
    {Type_Skill_Tree::Skill_2_Damage_5_Per, 1.05f},
};
constexpr Perk_Factor kIntervalPerks[] = {
    {Type_Skill_Tree::Skill_30_Speed_Atk_40_Per, 0.6f}, {Type_Skill_Tree::Skill_25_Speed_Atk_25_Per, 0.75f},
    {Type_Skill_Tree::Skill_20_Speed_Atk_20_Per, 0.8f}, {Type_Skill_Tree::Skill_11_Speed_Atk_15_Per, 0.85f},
    {Type_Skill_Tree::Skill_3_Speed_Atk_5_Per, 0.95f},
};

}  // namespace

Turret_Controller& Turret_Controller::Build(Object& object) {
    auto& turret = object.add<Turret_Controller>();
    turret.Assemble_Basic_Turret(Type_Turret::Turret);
    return turret;
}

void Turret_Controller::Assemble_Basic_Turret(Type_Turret kind) {
    // This comes first because it creates mIconBullets, the parent of the fire effect; hung there,
    // the fire moves with the recoiling barrel.
    Assemble_Turret(kind);
    const Vec2 overhead = Pixels(0, 40);
    m_Pos_Effect_Stun = object().add_child("Stun", overhead);
    m_Pos_Effect_Scare = object().add_child("Scare", overhead);
    m_Pos_Effect_Charm = object().add_child("Charm", overhead);
    m_Pos_Effect_Fire = mIconBullets->add_child("Fire", Pixels(0, 50));
    // Side by side, from the top of the smallest turret up.
    m_Anim_Collect_Coin = Collect_Popup::Add_To(object(), Collect_Popup::Kind::Coin, Pixels(-34, 46));
    m_Anim_Collect_Energy = Collect_Popup::Add_To(object(), Collect_Popup::Kind::Energy, Pixels(34, 46));
}

void Turret_Controller::Set_Room_Controller(Ref<Room_Controller> room_Controller) {
    m_Room_Controller = room_Controller;
    if (m_Room_Controller) m_Room_Controller->Add_Turret_In_Room(*this);
}

void Turret_Controller::Before_Remove_Item() {
    if (m_Room_Controller) m_Room_Controller->Remove_Turret_In_Room(*this);
}

void Turret_Controller::Add_Character_Bonus() {
    // The level's amount is added before the multiplying, so the later factors raise it too: 10
    // plus 2 becomes 15.6 for a Vampire_Hunter, and 31.2 with a perk factor of 2.
    m_Damage += Get_Turret_Damage(m_Type_Character, !Is_Human(), level_Curr);
    if (m_Type_Character == Type_Character::Vampire_Hunter) {
        const bool is_Skilled = !Is_Human() && Has_Perk(Type_Skill_Tree::Skill_22_Skill_2_Vampire_Hunter);
        m_Damage *= is_Skilled ? kSkilledComputerHunterDamage : kHunterDamage;
    }
    if (m_Type_Character == Type_Character::Robot_Cyborg) m_CD *= kRobotInterval;
}

void Turret_Controller::Check_Data_Perk_Increase_Damage() {
    // Multiplies in place, so it may run only once per re-pricing, after m_Damage was set afresh;
    // a second call would compound the factor.
    m_Damage *= Get_Factor(kDamagePerks);
}

void Turret_Controller::Check_Data_Perk_Increase_Speed_Atk() {
    m_CD *= Get_Factor(kIntervalPerks);
}

void Turret_Controller::Update_Model_By_Level() {
    const Data_Sprite_In_Game& sprites = content().match_Sprites;
    // Turret_Bed keeps one base picture at every level and ignores the owner's character; only its
    // barrel is looked up by level.
    const bool is_Twin = type_Turret == Type_Turret::Turret_Bed;
    m_Model_Chan_De->set_sprite(is_Twin ? sprites.Get_Sprite_Chan_De_Turret_Onslaught()
                                        : sprites.Get_Sprite_Chan_De_Turret(level_Curr));
    m_Model_Turret->set_sprite(is_Twin ? sprites.Get_Sprite_Turret_Bed_By_Level(level_Curr)
                                       : sprites.Get_Sprite_Turret_By_Level(m_Type_Character, level_Curr));
    Update_Model_Fire();
}

void Turret_Controller::Update_Model_Fire() {
    Show_Effect(*m_Pos_Effect_Fire, content().effects.m_Pref_Effect_Fire, m_Type_Character == Type_Character::Calida);
}

void Turret_Controller::Show_Tut_5() {
    m_Pos_Tut->destroy_children();
    after(kTutorialHandDelay, [this] { Listener_Live_Data_Index_Claimed_Mission_Tutorial(); });
}

// Shots

void Turret_Controller::Spawn_Bullet() {
    // Fight_Bullet calls this only with a live target and no block. The skill must be set before
    // the launch, which hands the shot over.
    Model_Shot shot = Make_Shot();
    shot.type_Bullet_Skill = Draw_Bullet_Skill();
    Launch_Bullet(shot);
    Pay_For_Shot();
}

void Turret_Controller::Launch_Bullet(const Model_Shot& shot) {
    Spawn_Pool_Bullet_Controller::Instance->Create_Bullet(Get_Pos_Head()).Set_Target(shot);
}

Type_Bullet_Skill Turret_Controller::Draw_Bullet_Skill() const {
    switch (m_Type_Character) {
        case Type_Character::Zues:
            return engine::random().range(0, 9999) % 2 == 0 ? Type_Bullet_Skill::Zeus : Type_Bullet_Skill::None;
        case Type_Character::Witch:
            return Type_Bullet_Skill::Witch;
        case Type_Character::Calida:
            return Type_Bullet_Skill::Calida;
        default:
            return Type_Bullet_Skill::None;
    }
}

void Turret_Controller::Pay_For_Shot() {
    // The level is passed by value, so a shot is paid at the level it was fired at even if the
    // turret is upgraded before the frame ends.
    if (m_Has_ATM) start_routine(Thread_Check_Add_Coin_To_ATM(level_Curr));
}

Routine Turret_Controller::Thread_Check_Add_Coin_To_ATM(int level) {
    co_await engine::wait::end_of_frame();
    if (data_Player) Check_Add_Coin_To_ATM(level);
}

void Turret_Controller::Check_Add_Coin_To_ATM(int level) {
    const int bonus = Has_Perk(Type_Skill_Tree::Skill_22_ATM_Add_1) ? 1 : 0;
    // The perk's coin is added after the doubling: at level 3 a Manager earns 4 * 2 + 1 = 9,
    // others 4 + 1 = 5.
    const int coins = (level + 1) * (m_Type_Character == Type_Character::Manager ? 2 : 1) + bonus;
    data_Player->Increase_Coin(coins, false);
    Player_Manager::Instance->Update_UI_Coin(type_Player);
    m_Anim_Collect_Coin->Set_Amount(coins);
    m_Anim_Collect_Coin->Play();

    if (m_Type_Character != Type_Character::Sami) return;
    const int energy = Get_Energy_Increase(level);
    data_Player->Increase_Energy(energy, false);
    Player_Manager::Instance->Update_UI_Energy(type_Player);
    m_Anim_Collect_Energy->Set_Amount(energy);
    m_Anim_Collect_Energy->Play();
}

int Turret_Controller::Get_Energy_Increase(int level) const {
    return Clamped_Entry(content().devices.Get_Definition(type_Turret).m_Data_Energy, level);
}

// Monsters' skills

void Turret_Controller::Set_Stun(bool is_Stun) {
    m_Is_Stun = is_Stun;
    // The old effect goes first, so that stunning twice does not stack two of them.
    Remove_All_Effect_Stun();
    if (is_Stun) My_Utils::Play_Pref_Effect_No_Destroy(content().effects.m_Pref_Effect_Stun, *m_Pos_Effect_Stun);
}

void Turret_Controller::Set_Scare(bool is_Scare) {
    m_Is_Scare = is_Scare;
    Remove_All_Effect_Scare();
    if (is_Scare) My_Utils::Play_Pref_Effect_No_Destroy(content().effects.m_Pref_Effect_Scare, *m_Pos_Effect_Scare);
}

void Turret_Controller::Set_Charm(Vec2 pos_Boss, bool is_Charm) {
    if (!is_Charm) {
        ++m_Charm_Releases;
        m_Is_Charm = false;
        return Remove_All_Effect_Charm();
    }
    // The charm sets in when the heart calls back, not now. The release count is captured at
    // sending: a heart sent at count 0 and released to 1 finds 0 != 1 and does nothing, while one
    // sent after the release still works.
    Send_Heart(pos_Boss, *this, [this, releases = m_Charm_Releases] {
        if (releases != m_Charm_Releases) return;
        m_Is_Charm = true;
        Show_Effect(*m_Pos_Effect_Charm, content().effects.m_Pref_Effect_Charm, true);
    });
}
