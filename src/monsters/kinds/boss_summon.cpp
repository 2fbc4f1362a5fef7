#include "monsters/kinds/boss_summon.h"

#include "match/game/game_controller.h"
#include "monsters/boss_manager.h"
#include "monsters/boss_movement.h"

namespace {

// Its smoothing time, in frames: each frame a bat covers about 92 % of the way to its slot.
constexpr float kFollowFrames = 0.3f;

// A critically damped step towards `target`, with no limit of speed, over `seconds`; `velocity` is carried on.
Vec2 Smooth_Towards(Vec2 current, Vec2 target, Vec2& velocity, float smoothing, float seconds) {
    const float omega = 2 / smoothing;
    const float x = omega * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec2 change = current - target;
    const Vec2 temp = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

}  // namespace

void Boss_Summon::on_start() {
    // Its death has run already, and its removal is on its way.
    if (m_Has_Died) return;
    if (!summoned_Boss || !summoned_Boss->Get_Is_Live()) return Withdraw();
    Base_Boss::on_start();
}

void Boss_Summon::Withdraw() {
    if (summoned_Boss) summoned_Boss->RemoveBossSummonThis(*this);
    Boss_Manager::Instance->Remove_Boss(*this);
    object().destroy();
}

// Its first call acts even on a bat that has not started yet, such as one called in the frame of its parent's death.
void Boss_Summon::Boss_Died(bool is_Kill) {
    if (std::exchange(m_Has_Died, true)) return;
    Begin_Death(is_Kill);
    if (summoned_Boss) summoned_Boss->RemoveBossSummonThis(*this);
    Announce_Death();
    // Unlike the rest, a bat stops before it leaves the registry, and leaves after its death is told.
    Get_Boss_Movement()->Set_State_Die();
    Boss_Manager::Instance->Remove_Boss(*this);
    Fall(is_Kill);
    Clear_Away();
}

Ref<Room_Controller> Boss_Summon::Get_Random_Room_Has_Player() {
    return summoned_Boss ? summoned_Boss->Get_Room_Attacking() : nullptr;
}

void Boss_Summon::Check_Health_To_Move_To_Health_Point() {
    if (Get_Is_Live() && !Game_Controller::Get_Is_End_Level()) Break_Off_Attack();
}

void Boss_Summon::SetFollowBossParent() {
    const bool is_Parent_Running =
        summoned_Boss->Get_Curr_Animation() == Type_Animation::Run && !summoned_Boss->Get_Is_Spam_Attack();
    if (!Get_Is_Live() || !is_Parent_Running) return;

    const float seconds = engine::clock().delta();
    if (seconds <= 0) return Face_As_Parent();
    object().set_position(
        Smooth_Towards(position(), bossFollow->position(), m_Velocity, kFollowFrames * seconds, seconds));
    Face_As_Parent();
}

void Boss_Summon::SetAttackGolem() {
    Set_Is_Attacking_Golem(true);
    Halt();
    Face_As_Parent();
}

void Boss_Summon::Face_As_Parent() {
    Get_Boss_Movement()->Set_Is_Force_Look_At(summoned_Boss->Get_Curr_Direction(), true);
}
