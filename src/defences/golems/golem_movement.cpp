/*
 * Runs one walk at a time. Start_Walk records the kind of walk, its target and a callback and sets
 * the agent going; Loop_Update then checks the distance and calls back once on arrival. The patrol
 * keeps itself going through that callback, which either picks another point at once or rests
 * first on a delayed call. Starting or stopping a walk cancels that delayed call, so a rest that
 * runs out cannot pull the golem away from a fight.
 */
#include "defences/golems/golem_movement.h"

#include "defences/golems/golem_attack.h"
#include "defences/golems/golem_controller.h"
#include "engine/navigation/nav_agent.h"
#include "match/game/game_controller.h"
#include "match/room/room_controller.h"

namespace {

// A stroll ends more loosely than a walk to a fight: 0.12 from the target finishes a patrol leg,
// but not the other two kinds.
constexpr float kPatrolArrival = 0.125f;
constexpr float kPointArrival = 0.1f;
constexpr float kShortestRest = 3;
constexpr float kLongestRest = 4;
constexpr float kStunRetrySeconds = 0.125f;

}  // namespace

void Golem_Movement::Set_Data(std::span<const Vec2> all_Target_Move) {
    m_Patrol_Box.reset();
    for (const Vec2& point : all_Target_Move) {
        // The first point seeds the box, so the origin is not drawn into it: (1, 2) and then (3,
        // 0) give min (1, 0) and max (3, 2).
        const engine::Rect box = m_Patrol_Box.value_or(engine::Rect{point, point});
        m_Patrol_Box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    // New points for a golem already about: it sets off for them at once, at its running speed.
    if (!m_Is_Start) return;
    m_Agent->set_speed(m_Golem_Controller->Get_Numbers().m_Speed_Move_Attack);
    Move_To_Default_Position();
}

void Golem_Movement::Loop_Update() {
    if (m_Walk == Walk::None || m_Golem_Controller->Get_Is_Stunning()) return;
    // A shooter gone from the room's list leaves no point to walk to, and the fight ends rather than stall.
    if (m_Walk == Walk::Ranged && !m_Golem_Controller->Get_Room_Controller()->Get_Boss_Attacking()) {
        m_Walk = Walk::None;
        return m_Golem_Controller->Get_Golem_Attack()->End_Attack_Boss();
    }
    // Stop_Move switches the agent off but leaves m_Walk set. Without this return, a halted agent
    // that reports no path would pass for one that has arrived.
    if (!m_Agent->enabled()) return;
    if (m_Agent->has_path()) Update_Look_At(m_Agent->next_corner().x);

    // A point that it cannot stand on counts as reached where the way ends.
    const float arrival = m_Walk == Walk::Patrol ? kPatrolArrival : kPointArrival;
    if (m_Agent->has_path() && glm::distance(position(), m_Pos_Target) >= arrival) return;
    // Both fields are emptied before the call, because the callback may start the next walk, as
    // On_Patrol_Arrival does, and clearing them afterwards would wipe out that new walk.
    m_Walk = Walk::None;
    if (const Action done = std::exchange(m_Action_Move_Done, {})) done();
}

void Golem_Movement::Start_Walk(Walk walk, Vec2 pos, Action action_Move_Done) {
    Stop_Move_To_Default();
    m_Walk = walk;
    m_Pos_Target = pos;
    m_Action_Move_Done = std::move(action_Move_Done);
    m_Golem_Controller->Play_Animation(Type_Animation::Run);
    Head_For_Target();
}

void Golem_Movement::Head_For_Target() {
    m_Agent->set_enabled(true);
    m_Agent->set_destination(m_Pos_Target);
}

void Golem_Movement::Set_Moving_Pos_Boss_ADC(bool is_Moving) {
    // Passing false during a patrol or a walk to a point changes nothing; only a ranged walk is
    // dropped.
    if (is_Moving != Moving_Pos_Boss_ADC()) m_Walk = is_Moving ? Walk::Ranged : Walk::None;
}

void Golem_Movement::Stop_Move() {
    Stop_Move_To_Default();
    m_Agent->set_enabled(false);
}

void Golem_Movement::Continue_Move() {
    // Only a walk to a point resumes, towards the target still held in m_Pos_Target.
    if (m_Walk == Walk::Point && m_Golem_Controller->Get_Is_Live() && !Game_Controller::Get_Is_End_Level())
        Head_For_Target();
}

void Golem_Movement::Update_Look_At(Type_Direction direction) {
    m_Obj_Look_At->set_scale({direction == Type_Direction::Right ? 1 : -1, 1});
}

void Golem_Movement::Update_Look_At(float x) {
    Update_Look_At(x > position().x ? Type_Direction::Right : Type_Direction::Left);
}

Type_Direction Golem_Movement::Get_Direction_Look_At() const {
    return m_Obj_Look_At->scale().x > 0 ? Type_Direction::Right : Type_Direction::Left;
}

// Patrol

void Golem_Movement::Move_To_Default_Position() {
    if (!m_Golem_Controller->Get_Is_Live() || m_Golem_Controller->Get_Golem_Attack()->GetGolemWork()) return;
    if (!m_Patrol_Box) return m_Golem_Controller->Play_Animation(Type_Animation::Idle);
    const auto [min, max] = *m_Patrol_Box;
    const Vec2 point{engine::random().range(min.x, max.x), engine::random().range(min.y, max.y)};
    Start_Walk(Walk::Patrol, point, [this] { On_Patrol_Arrival(); });
}

Type_Action_Golem Golem_Movement::Get_Random_Action_Golem() {
    return engine::random().range(0, 100) >= 50 ? Type_Action_Golem::Run : Type_Action_Golem::Idle;
}

void Golem_Movement::On_Patrol_Arrival() {
    m_Golem_Controller->Reset_Lock_Vampire();
    // The agent is built with the attack speed, so the first leg is a run; from its end on the
    // golem strolls.
    m_Agent->set_speed(m_Golem_Controller->Get_Numbers().m_Speed_Move_Loop);
    if (Get_Random_Action_Golem() == Type_Action_Golem::Run) return Run_To_Default_Position();
    m_Golem_Controller->Play_Animation(Type_Animation::Idle);
    call_later("Run_To_Default_Position", engine::random().range(kShortestRest, kLongestRest),
               [this] { Run_To_Default_Position(); });
}

void Golem_Movement::Run_To_Default_Position() {
    if (m_Golem_Controller->Get_Golem_Attack()->Get_Is_Attacking_Boss_ADC()) return;
    if (!m_Golem_Controller->Get_Is_Stunning()) return Move_To_Default_Position();
    // A stun that outlasts the rest only postpones the patrol: it asks again every 0.125 seconds,
    // about eight times in a one-second stun.
    call_later("Run_To_Default_Position", kStunRetrySeconds, [this] { Run_To_Default_Position(); });
}
