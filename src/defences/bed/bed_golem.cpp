// The bed's golem: raising it, keeping its experience, and sending it against the room's attackers.
#include "defences/bed/bed_controller.h"
#include "defences/golems/golem_attack.h"
#include "defences/golems/golem_controller.h"
#include "defences/golems/golem_movement.h"
#include "foundation/my_utils.h"
#include "foundation/recycle_bin.h"
#include "foundation/save/data_saved.h"
#include "match/data_prefap_in_game.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/hud/ui_gameplay.h"

namespace {

constexpr int kRespawnSeconds = 30;
constexpr float kExpSeconds = 60;
constexpr int kExpByTime = 40;
constexpr int kExtraExpEachLevel = 15;

}  // namespace

void Bed_Controller::Start_Golem() {
    const bool has_Golem = m_Type_Character == Type_Character::Calida || m_Type_Character == Type_Character::Eilif;
    if (m_Is_Golem_Spawned || !has_Golem || !DataSaved::Get_Is_Unlock_Skill_3(m_Type_Character)) return;
    m_Is_Golem_Spawned = true;
    Spawn_Golem();
    call_every("Exp_Golem", kExpSeconds, kExpSeconds, [this] { Increase_XP_Golem(kExpByTime); });
}

void Bed_Controller::Spawn_Golem() {
    const auto build = Data_Prefap_In_Game::Get_Pref_Golem(My_Utils::Get_Type_Golem(m_Type_Character));
    m_Curr_Golem = spawn(build, Recycle_Bin::Instance->object(), position());
    m_Curr_Golem->Set_Data(*m_Room_Controller, m_Room_Controller->Get_Pos_Default_Golem_Move());
    m_Curr_Golem->Set_Level(m_Curr_Level_Golem);
    Show_Golem_Exp();
    if (m_Is_Updated_Pos_Attack_Done) m_Curr_Golem->Set_Pos_Door_Of_Room();
}

void Bed_Controller::Start_Count_Down_Spawn_Golem() {
    call_later("Spawn_Golem", kRespawnSeconds, [this] { Spawn_Golem(); });
    if (Is_Human()) Canvas_In_Game::Instance->m_UI_GamePlay->Start_Count_Down_Golem(kRespawnSeconds);
}

void Bed_Controller::Spawn_Golem_Now() {
    cancel_calls("Spawn_Golem");
    Spawn_Golem();
}

void Bed_Controller::Update_Pos_Boss_Attack_Done() {
    m_Is_Updated_Pos_Attack_Done = true;
    if (m_Curr_Golem) m_Curr_Golem->Set_Pos_Door_Of_Room();
}

void Bed_Controller::Increase_XP_Golem(int delta) {
    m_Curr_Exp_Golem += delta;
    while (m_Curr_Exp_Golem >= m_Max_Exp_Golem) {
        m_Curr_Exp_Golem -= m_Max_Exp_Golem;
        m_Max_Exp_Golem += kExtraExpEachLevel;
        ++m_Curr_Level_Golem;
        if (m_Curr_Golem) m_Curr_Golem->Set_Level(m_Curr_Level_Golem);
    }
    Show_Golem_Exp();
}

void Bed_Controller::Show_Golem_Exp() const {
    if (m_Curr_Golem) m_Curr_Golem->Set_Exp(static_cast<float>(m_Curr_Exp_Golem), static_cast<float>(m_Max_Exp_Golem));
}

// A newcomer takes the golem's attention unless it already has a melee opponent, or has reached a ranged one.
// A shooter that only attacks the room, unfought, holds the golem back from nobody: else the golem patrols on while the
// newcomer waits for it at the fighting point, out of its sight.
void Bed_Controller::CheckTypeBossAttackingDoor(Base_Boss& mBoss) {
    if (mBoss.Get_Type_Boss() == Type_Player::Goblin_wizard_Normal_Boss || !m_Curr_Golem ||
        !m_Curr_Golem->Get_Is_Live())
        return;
    Golem_Attack& attack = *m_Curr_Golem->Get_Golem_Attack();
    Golem_Movement& movement = *m_Curr_Golem->Get_Golem_Movement();
    const bool is_At_Shooter =
        m_Curr_Golem->is_Boss_ADC_Attacking && attack.Get_Curr_Boss_Attacking() && !movement.Moving_Pos_Boss_ADC();
    if (attack.Has_Warrior() || is_At_Shooter) return;
    movement.Set_Moving_Pos_Boss_ADC(false);
    m_Curr_Golem->End_Attack_Boss();
    attack.Start_Attack_Boss(mBoss);
}

void Bed_Controller::CheckBossAttackingDoorGolemReturn(bool is_Any_Boss_Left) {
    if (!is_Any_Boss_Left && m_Curr_Golem) m_Curr_Golem->Get_Golem_Attack()->End_Attack_Boss();
}
