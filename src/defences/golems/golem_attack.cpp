/*
 * Carries a golem through one fight: it walks to its place, stands and attacks, and gives up when
 * the target is no longer worth it. The walk's arrival callback leads to Stand_And_Attack, whose
 * clip produces the blows that come back through Take_Damage_To_Boss. m_Is_Attacking_Boss_ADC has
 * to be set before the walk begins, because it selects the destination. Loop_Update watches the
 * target, and End_Attack_Boss clears the state and then tells the controller.
 */
#include "defences/golems/golem_attack.h"

#include "defences/bullets/blast.h"
#include "defences/golems/golem_controller.h"
#include "defences/golems/golem_movement.h"
#include "foundation/save/data_saved.h"
#include "match/room/room_controller.h"

namespace {

constexpr float kCallToArmsRadius = 2;

}  // namespace

void Golem_Attack::Start_Attack_Boss(Base_Boss& boss) {
    m_Is_Attacking_Boss_ADC = true;
    Start_Attack_Boss_Fake(boss);
}

void Golem_Attack::Start_Attack_Boss_Fake(Base_Boss& boss) {
    if (!m_Golem_Controller->Get_Is_Live()) return;
    m_Curr_Boss_Attacking = boss;
    m_Is_Start_Attack_Boss = true;
    m_Is_Attacking_Boss = false;
    // A stunned golem sets off when it comes round.
    if (!m_Golem_Controller->Get_Is_Stunning()) Move_And_Attack_Boss();
}

// isGolemWork must be cleared first, or Move_And_Attack_Boss would return at once and a golem
// stunned at its post would stay idle.
void Golem_Attack::Reset_Stun() {
    m_Is_Attacking_Boss = false;
    isGolemWork = false;
    Move_And_Attack_Boss();
}

// Needs a current target. A melee monster, or a fight not begun by Start_Attack_Boss, is met at
// the room's fighting point, and only this route sets isGolemWork.
void Golem_Attack::Move_And_Attack_Boss() {
    if (isGolemWork) return;
    Golem_Movement& movement = *m_Golem_Controller->Get_Golem_Movement();
    const Ref<Room_Controller> room = m_Golem_Controller->Get_Room_Controller();
    if (!m_Curr_Boss_Attacking->Get_Boss_ADC() || !m_Is_Attacking_Boss_ADC) {
        return movement.Set_Start_Move_To_Point(room->Get_Pos_Golem_Fighting(), [this, room] {
            isGolemWork = true;
            Stand_And_Attack(room->Get_Pos_Boss_Fighting().x);
        });
    }
    const Ref<Base_Boss> shooter = room->Get_Boss_Attacking();
    if (!shooter) return End_Attack_Boss();
    if (!shooter->Get_Pos_Golem_ADC_Transform()) return;
    // The shooter may be gone when the golem arrives, so the reference is tested then, and the
    // fight ends if it is empty.
    movement.Set_Start_Move_To_Por_ADC(shooter->Get_Pos_Golem_ADC(), [this, shooter] {
        shooter ? Stand_And_Attack(shooter->CaculatorPosAdcNear().x) : End_Attack_Boss();
    });
}

void Golem_Attack::Stand_And_Attack(float x_Boss) {
    m_Is_Attacking_Boss = true;
    Golem_Movement& movement = *m_Golem_Controller->Get_Golem_Movement();
    movement.Stop_Move();
    movement.Update_Look_At(x_Boss);
    m_Golem_Controller->Play_Animation(Type_Animation::Attack);
    Notify_Boss_Near_Attack_Again();
}

// Draws in live monsters within 2 units that have no golem to fight yet. Story levels leave them
// alone.
void Golem_Attack::Notify_Boss_Near_Attack_Again() {
    if (DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story_Level) return;
    For_Each_Boss_Within(position(), kCallToArmsRadius, [this](Base_Boss& boss) {
        if (boss.Get_Is_Live() && !boss.Get_Curr_Golem_Attack()) boss.Set_Target_Golem(*m_Golem_Controller);
    });
}

void Golem_Attack::Take_Damage_To_Boss(float damage) {
    // The local copy keeps hold of the same monster for the check after the blow, even if the blow
    // ends the fight and clears the member. A survivor found idle is made to strike back.
    const Ref<Base_Boss> boss = m_Curr_Boss_Attacking;
    if (!m_Golem_Controller->Get_Is_Live() || !boss || !boss->Get_Is_Live()) return;
    boss->Take_Damage(damage, false, true, 0);
    if (boss->Get_Is_Live() && boss->Get_Curr_Animation() == Type_Animation::Idle) boss->Start_Attack();
}

Ref<Boss_Movement> Golem_Attack::Get_Curr_Boss_Movement() const {
    return m_Curr_Boss_Attacking ? m_Curr_Boss_Attacking->Get_Boss_Movement() : nullptr;
}

Vec2 Golem_Attack::Get_Pos_Take_Damage_Boss() const {
    return m_Curr_Boss_Attacking ? m_Curr_Boss_Attacking->Get_Pos_Take_Damage()->position() : Vec2{};
}

// Needs a current target. With the door at x 2 and the monster at x 5, the place on the monster's
// left is chosen.
Vec2 Golem_Attack::Get_Pos_Move() const {
    const Base_Boss& boss = *m_Curr_Boss_Attacking;
    return m_Pos_Door_Of_Room.x < boss.position().x ? boss.Get_Pos_Golem_Left() : boss.Get_Pos_Golem_Right();
}

float Golem_Attack::Get_Range_Protect() const {
    return m_Golem_Controller->Get_Numbers().m_Range_Protect;
}

bool Golem_Attack::Has_Warrior() const {
    return m_Curr_Boss_Attacking && m_Curr_Boss_Attacking->Get_Type_Boss() != Type_Player::Goblin_wizard_Normal_Boss;
}

void Golem_Attack::Loop_Update() {
    if (!m_Is_Start_Attack_Boss || m_Golem_Controller->Get_Is_Stunning()) return;
    if (!m_Curr_Boss_Attacking || !Is_Worth_Fighting(*m_Curr_Boss_Attacking)) End_Attack_Boss();
}

// Distance does not count in a ranged fight begun by Start_Attack_Boss. Otherwise the monster is
// measured from the door, not from the golem: with a range of 3 it is still fought at exactly 3
// and dropped beyond that.
bool Golem_Attack::Is_Worth_Fighting(Base_Boss& boss) const {
    if (!boss.Get_Is_Live()) return false;
    const bool is_Ranged_Fight = boss.Get_Boss_ADC() || m_Golem_Controller->Get_Golem_Movement()->Moving_Pos_Boss_ADC();
    return (m_Is_Attacking_Boss_ADC && is_Ranged_Fight) ||
           glm::distance(boss.position(), m_Pos_Door_Of_Room) <= Get_Range_Protect();
}

// The fight's own state is cleared before the controller is told, so its walk home begins with no
// target left.
void Golem_Attack::End_Attack_Boss() {
    m_Curr_Boss_Attacking = nullptr;
    m_Is_Start_Attack_Boss = false;
    m_Is_Attacking_Boss = false;
    m_Is_Attacking_Boss_ADC = false;
    isGolemWork = false;
    m_Golem_Controller->End_Attack_Boss();
}
