/*
 * Adds to the shared shooting base what sets the piercing turret apart: its sprites and rig, its
 * perk factors, its place in the room and the bolt it fires. Build makes the rig last, and
 * Update_Model_By_Level uses it unchecked, so no level may be shown before Build is done.
 */
#include "defences/turrets/turret_penetration.h"

#include <fmt/format.h>

#include "defences/bullets/bullet_penetation_controller.h"
#include "defences/devices/device_bonuses.h"
#include "defences/devices/device_parts.h"
#include "engine/animation/rig.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/data/content.h"
#include "foundation/recycle_bin.h"
#include "match/data_prefap_in_game.h"
#include "match/room/room_controller.h"

using namespace Device_Bonuses;

namespace {

constexpr Perk_Factor kPierceDamagePerks[] = {
    {Type_Skill_Tree::Skill_10_Damage_15_Per, 1.2f},
    {Type_Skill_Tree::Skill_2_Damage_5_Per, 1.05f},
};
// These multiply m_CD, so a smaller factor means a shorter wait: 0.25 turns 2 into 0.5.
constexpr Perk_Factor kPierceIntervalPerks[] = {
    {Type_Skill_Tree::Skill_32_Speed_Attack_Turret_Peratation_75_Per, 0.25f},
    {Type_Skill_Tree::Skill_21_Speed_Attack_Turret_Peratation_50_Pe, 0.5f},
    {Type_Skill_Tree::Skill_5_Speed_Attack_Turret_Peratation_10_Per, 0.9f},
};

}  // namespace

Turret_Penetration& Turret_Penetration::Build(Object& object) {
    auto& turret = object.add<Turret_Penetration>();
    turret.Assemble_Turret(Type_Turret::Turret_Pierce);
    turret.m_Model_Chan_De->set_sprite(content().match_Sprites.Get_Sprite_Chan_De_Turret_Pierce());
    turret.m_Model_Turret->set_sprite(content().match_Sprites.Get_Sprite_Turret_Penetation_By_Level(0));
    turret.m_Anim_Spine =
        Device_Parts::Add_Rig(*turret.mIconBullets, "pierce-turret", {}, turret.m_Model_Turret->sorting_order());
    return turret;
}

void Turret_Penetration::Set_Room_Controller(Ref<Room_Controller> room_Controller) {
    m_Room_Controller = room_Controller;
    // A null room is stored but not registered with; Before_Remove_Item makes the same check.
    if (m_Room_Controller) m_Room_Controller->Add_Turret_Penetration_In_Room(*this);
}

void Turret_Penetration::Before_Remove_Item() {
    if (m_Room_Controller) m_Room_Controller->Remove_Turret_Penetration_In_Room(*this);
}

void Turret_Penetration::Check_Data_Perk_Increase_Damage() {
    m_Damage *= Get_Factor(kPierceDamagePerks);
}

void Turret_Penetration::Check_Data_Perk_Increase_Speed_Atk() {
    m_CD *= Get_Factor(kPierceIntervalPerks);
}

void Turret_Penetration::Update_Model_By_Level() {
    // Levels count from 0, and only level 0 shows the plain sprite. Clip names run one ahead, so
    // level_Curr 1 plays "u2".
    m_Model_Turret->object().set_active(level_Curr == 0);
    m_Anim_Spine->object().set_active(level_Curr > 0);
    if (level_Curr > 0) m_Anim_Spine->play(fmt::format("u{}", level_Curr + 1), true);
}

void Turret_Penetration::Data_Coin_Energy_Change() {
    // At the marker-free level the base is skipped altogether, so nothing here can switch the
    // marker on, only off.
    if (level_Curr != kLevel_Without_Upgrade_Marker) return Base_Shooting_Turret::Data_Coin_Energy_Change();
    if (Is_Marked_For_Owner()) m_Obj_Upgrade->set_active(false);
}

void Turret_Penetration::Spawn_Bullet() {
    Model_Shot shot = Make_Shot();
    // The penetration must be in the shot before Set_Target hands it to the bolt.
    shot.penetration = Get_Skill().damage_Penetration;
    spawn(Data_Prefap_In_Game::Get_Pref_Bullet_Player_Penetation(), Recycle_Bin::Instance->object(), Get_Pos_Head())
        .Set_Target(shot);
}
