// A monster's way to a door, the queue there, and its attack loop.
#include "defences/door/door_controller.h"
#include "defences/door/temp_door.h"
#include "defences/golems/golem_controller.h"
#include "foundation/root_manager.h"
#include "foundation/sound_controller.h"
#include "match/game/game_controller.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "monsters/boss_movement.h"
#include "monsters/ranged/boss_adc.h"
#include "screens/match/bars/health_bar_ui.h"

namespace {

constexpr float kDoorCheckSeconds = 0.125f;
// Squared, to compare with distance_squared without a root: the monster counts as arrived within
// about 0.35 units.
constexpr float kReachSquared = 0.12f;
constexpr float kQueuePlaceSquared = 1;
// Seconds during which a second arrival does not start the attack loop again.
constexpr float kAttackStartGap = 1;

}  // namespace

// The way there

// Nothing may replace the walk to a healing point, or the monster would never heal.
bool Base_Boss::Can_Set_Out() const {
    return m_Is_Live && !m_Is_Moving_To_Health_Point && !Game_Controller::Get_Is_End_Level();
}

void Base_Boss::Run_To(Vec2 point, Action on_Arrival) {
    Play_Animation(Type_Animation::Run);
    m_Boss_Movement->Set_Start_Move_To_Point(point, std::move(on_Arrival));
    // A stunned monster still receives its new goal and arrival action, but is halted at once, or
    // the new walk would carry it through the stun.
    if (m_Is_Stun) Halt();
}

void Base_Boss::Schedule_Door_Check() {
    // Keeps a single check pending however many callers ask. Each check comes back through
    // Move_And_Attack_Door, which books the next one while the door is not closed.
    cancel_calls("Loop_Check_Can_Attack_Door");
    call_later("Loop_Check_Can_Attack_Door", kDoorCheckSeconds, [this] { Move_And_Attack_Door(false); });
}

void Base_Boss::Move_And_Attack_Door(bool is_After_Attack_Golem) {
    if (!Can_Set_Out() || !m_Room_Attacking) return;
    const Room_Controller& room = *m_Room_Attacking;
    // A room without a door passes this test and the monster goes on; only a door that stands and
    // is not closed makes it wait.
    if (room.m_Door && !room.m_Door->m_Is_Closed) return Schedule_Door_Check();

    if (engine::distance_squared(position(), room.Get_Position_Door_Attack(m_Type_Boss)) < kReachSquared) {
        Arrive_With_Summons(is_After_Attack_Golem);
    } else if (m_Is_Boss_ADC) {
        Run_To(CaculatorPosAdcNear(), [=, this] {
            Reset_Status_Ready_Anim_Attack();
            Arrive_With_Summons(is_After_Attack_Golem);
        });
    } else {
        // Others than the ADC kind go to the fighting point first, because only there is it
        // decided whether a golem or the door comes next.
        Run_To(room.Get_Pos_Boss_Fighting(), [=, this] { On_Reach_Fighting_Point(is_After_Attack_Golem); });
    }
}

void Base_Boss::On_Reach_Fighting_Point(bool is_After_Attack_Golem) {
    // The walk took time, so room and golem are looked up afresh. With no golem it goes on to the
    // door, with a golem already targeted it starts at once, and otherwise it takes the room's
    // golem as target.
    if (!m_Room_Attacking) return;
    const Ref<Golem_Controller> golem = Get_Room_Golem();
    if (!golem) {
        Run_To(m_Room_Attacking->Get_Position_Door_Attack(m_Type_Boss),
               [=, this] { Arrive_With_Summons(is_After_Attack_Golem); });
    } else if (Get_Curr_Golem_Attack()) {
        Arrive_With_Summons(is_After_Attack_Golem);
    } else {
        Set_Target_Golem(*golem);
    }
}

void Base_Boss::Start_Move_And_Attack_Door(bool is_After_Kill_Golem) {
    if (!Can_Set_Out()) return;
    // A strike still pending from the last target would otherwise go off during the walk.
    cancel_calls("Start_Attack");
    if (!m_Room_Attacking || !m_Room_Attacking->m_Door) return Start_Move_Attack_Player();
    // It arrives as at any door, attacker of the room included, or the end of a stun there would not resume its attack.
    Run_To(m_Is_Boss_ADC ? CaculatorPosAdcNear() : m_Room_Attacking->Get_Position_Door_Attack(m_Type_Boss),
           [=, this] { On_Ready_Attack_Door(is_After_Kill_Golem); });
}

// While a temporary door stands, the way to it is the way to a door.
void Base_Boss::Move_And_Attack_Temp_Door(bool /*is_After_Attack_Golem*/) {
    if (!Can_Set_Out() || !m_Room_Attacking) return;
    const Room_Controller& room = *m_Room_Attacking;
    if (room.m_Temp_Door) return Schedule_Door_Check();

    const Vec2 at_Door = room.Get_Position_Door_Attack(m_Type_Boss);
    if (engine::distance_squared(position(), at_Door) < kReachSquared) return On_Ready_Attack_Temp_Door();

    const Action arrive = [this] { On_Ready_Attack_Temp_Door(); };
    if (!Is_Bool_Golem()) return Run_To(at_Door, arrive);
    // The golem is asked about again on arrival, since it may have fallen during the walk. If it
    // has, the monster still has to go on to the door.
    Run_To(m_Is_Boss_ADC ? CaculatorPosAdcNear() : room.Get_Pos_Boss_Fighting(),
           [=, this] { Is_Bool_Golem() ? arrive() : Run_To(at_Door, arrive); });
}

Vec2 Base_Boss::CaculatorPosAdcNear() const {
    if (!m_Room_Attacking) return position();
    const std::vector<Vec2>& points = m_Room_Attacking->Get_Pos_ADC_Of_Room();
    // std::ranges::min must not be given an empty range, so the door's own position stands in.
    // Otherwise the nearest point wins: from (0,0), the point (1,1) at squared distance 2 beats
    // (3,0) at 9.
    if (points.empty()) return m_Room_Attacking->Get_Position_Door();
    return std::ranges::min(points, {},
                            [here = position()](Vec2 point) { return engine::distance_squared(point, here); });
}

// Arriving

void Base_Boss::Arrive_With_Summons(bool is_After_Attack_Golem) {
    On_Ready_Attack_Door(is_After_Attack_Golem);
    For_Each_Summon([=](Base_Boss& bat) { bat.On_Ready_Attack_Door(is_After_Attack_Golem); });
}

void Base_Boss::On_Ready_Attack_Door(bool is_After_Kill_Golem) {
    if (!m_Is_Live || !m_Room_Attacking) return;
    Set_Active_Anim_Door_Attack(true);
    // Not to be confused with m_Is_Attacking_Player. This one is set on reaching a door, and
    // Reset_Spam_Attack wants it true and the other false.
    is_Attacking_Player = true;
    // Within the gap no second loop is started; Reset_Spam_Attack picks up the late arrival when
    // the gap ends.
    if (!m_Is_Spam_Attack) {
        Start_Attack_Loop();
        Cancle_Start_Move_To_Door();
    }
    // A bat leaves when its parent does.
    if (!Is_Summoned())
        Restart_Door_Timer(is_After_Kill_Golem ? engine::clock().time() - m_Time_Start_Attack_Golem : 0);
}

void Base_Boss::Start_Attack_Loop() {
    // Set before the first strike, so an arrival reported during it cannot start a second loop.
    // Reset_Spam_Attack clears it even if Start_Attack returned early.
    m_Is_Spam_Attack = true;
    m_Room_Attacking->Set_Status_Attacking(*this, false);
    Start_Attack();
    cancel_calls("Reset_Spam_Attack");
    call_later("Reset_Spam_Attack", kAttackStartGap, [this] { Reset_Spam_Attack(); });
}

// A monster that reached a door within the gap starts its loop now, or it would stand there and never strike.
void Base_Boss::Reset_Spam_Attack() {
    m_Is_Spam_Attack = false;
    const bool is_At_Door =
        is_Attacking_Player && m_Room_Attacking && !Get_Is_Moving() && !m_Is_Attacking_Player && !m_Is_In_Pos_Line_Up;
    // A pending Start_Attack means the loop is already running. If the first strike was refused,
    // say by a stun, nothing is pending, and the loop is tried again after each gap while the
    // monster stays at the door.
    if (!is_At_Door || has_call("Start_Attack") || !Can_Set_Out()) return;
    Reset_Status_Ready_Anim_Attack();
    Start_Attack_Loop();
}

void Base_Boss::Set_Stop_Attacking_Player() {
    // Read before both flags are cleared, so the room is told once and a repeated call does
    // nothing.
    const bool is_Listed = is_Attacking_Player || m_Is_Listed_After_Golem;
    is_Attacking_Player = m_Is_Listed_After_Golem = false;
    if (is_Listed && m_Room_Attacking) m_Room_Attacking->Stop_Status_Attacking(*this);
}

// The attack step

void Base_Boss::Start_Attack() {
    // The loop lives only by the call booked near the end of this method. Every early return
    // therefore ends it, and something else must start it again.
    if (Game_Controller::Get_Is_End_Level() || !m_Is_Live || !m_Room_Attacking) return;
    if (m_Is_Lock_Anim_Attack || m_Is_Stun) return;
    const Room_Controller& room = *m_Room_Attacking;
    if (!room.m_Bed) return Start_Move_To_Door();

    // The summons strike in step with their parent. Each cancels its own pending strike before
    // booking the next, so being driven from here does not double its attacks.
    For_Each_Summon(&Base_Boss::Start_Attack);
    if (!room.m_Door && !room.m_Temp_Door && !m_Is_Attacking_Golem) return Start_Move_Attack_Player();
    if (Is_Tutorial_Leaving_Door()) {
        Cancle_Start_Move_To_Door();
        return Start_Move_To_Door();
    }

    Use_Attack_Skills();
    // Read after the skills, so that a change they make counts for this strike. The value is a
    // time in seconds, used for the animation and the wait alike: 1.5 means the next strike in 1.5
    // seconds, and a larger value is slower.
    const float curr_attack_Speed = Get_Speed_Attack();
    Face_Attack_Target();
    m_Is_Take_Damaged_To_Room = true;
    SoundController::Play_Sounds(Type_Sound::Boss_Attack);
    Play_Animation(m_Is_Play_Anim_Skill ? Type_Animation::Attack2 : Type_Animation::Attack, curr_attack_Speed);

    cancel_calls("Start_Attack");
    call_later("Start_Attack", curr_attack_Speed, [this] { Start_Attack(); });
    Increase_Exp();
    if (Is_Challenge()) m_Health_Bar_UI->Set_Force_Show_Progress(m_Is_Take_Damaging);
}

bool Base_Boss::Is_Tutorial_Leaving_Door() {
    const Ref<Door_Controller> door = m_Room_Attacking->m_Door;
    return m_Is_Tutorials && !m_Is_Attacking_Golem && door && door->Check_Tut_Move_Other_Door();
}

void Base_Boss::Face_Attack_Target() {
    const Room_Controller& room = *m_Room_Attacking;
    const Ref<Golem_Controller> golem = Get_Curr_Golem_Attack();
    // A living golem under attack comes first, then the door, then the temporary door. With none
    // of them m_Pos_Attack keeps its last value.
    if (m_Is_Attacking_Golem && golem && golem->Get_Is_Live()) {
        m_Pos_Attack = golem->Get_Pos_Apply_Damage();
    } else if (room.m_Door) {
        m_Pos_Attack = room.m_Door->position();
    } else if (room.m_Temp_Door) {
        m_Pos_Attack = room.m_Temp_Door->position();
    }
    m_Boss_Movement->Update_Look_At(m_Pos_Attack.x);
}

Vec2 Base_Boss::Get_Pos_Attack() const {
    // At a door its current position is returned, not the stored one. For a player, a golem or a
    // temporary door the answer is m_Pos_Attack.
    const bool is_At_Door =
        m_Room_Attacking && m_Room_Attacking->m_Door && !m_Is_Attacking_Player && !m_Is_Attacking_Golem;
    return is_At_Door ? m_Room_Attacking->m_Door->position() : m_Pos_Attack;
}

// The blow

void Base_Boss::Take_Damage_To_Door() {
    if (!m_Room_Attacking) return;
    On_Ready_Play_Skill_N();
    if (const Ref<Door_Controller> door = m_Room_Attacking->m_Door) door->Take_Damage(Get_Damage_Attack(), *this);
    Take_Damage_To_Temp_Door();
}

// The door's garlic may have driven the monster off the room on this very blow.
void Base_Boss::Take_Damage_To_Temp_Door() {
    if (!m_Room_Attacking) return;
    if (const Ref<Temp_Door> door = m_Room_Attacking->m_Temp_Door) door->Take_Damage_To_Temp_Door(Get_Damage_Attack());
}

void Base_Boss::Update_Spawn_Bullet_ADC() {
    if (boss_ADC) boss_ADC->Fight_Bullet();
}

Vec2 Base_Boss::GetPosBulletAdc() const {
    return m_Anchors.mPosBulletAdc ? m_Anchors.mPosBulletAdc->position() : position();
}

// The queue

// A monster on its way to heal is left to it: in the queue it would stand for good, neither healing nor striking.
void Base_Boss::Force_Move_And_Attack_Door(Room_Controller& room_Controller) {
    if (!Can_Set_Out()) return;
    // Cleared so that arriving at the new door starts the loop at once, even within the gap of the
    // last one.
    m_Is_Spam_Attack = false;
    m_Room_Attacking = room_Controller;
    // With the line-up switched on, two monsters already attacking send this one to the queue,
    // while with one it joins the attack.
    if (RootManager::Check_AB_Boss_Line_Up() && room_Controller.Get_Count_Boss_Attacking() > 1)
        return Move_To_Line_Up();
    room_Controller.Add_Boss_Attacking(*this, false);
    Move_And_Attack_Door(false);
}

void Base_Boss::Move_To_Line_Up() {
    Cancle_Start_Move_To_Door();
    // Stays false until the place is reached. Once true, it keeps Reset_Spam_Attack from starting
    // an attack out of the queue.
    m_Is_In_Pos_Line_Up = false;
    // It joins the queue before asking for a place, so the room answers with this monster already
    // in line.
    m_Room_Attacking->Add_Boss_Line_Up(*this);
    const Vec2 place = m_Room_Attacking->Get_Position_Line_Up();
    if (engine::distance_squared(position(), place) < kQueuePlaceSquared) return Stand_In_Line_Up();
    Run_To(place, [this] { Stand_In_Line_Up(); });
}

void Base_Boss::Stand_In_Line_Up() {
    m_Is_In_Pos_Line_Up = true;
    Play_Animation(Type_Animation::Idle);
    Update_Look_At_In_Line_Up();
}

void Base_Boss::Update_Look_At_In_Line_Up() {
    if (m_Room_Attacking) m_Boss_Movement->Update_Look_At(m_Room_Attacking->Get_Pos_Look_At(*this));
}

void Base_Boss::Moving_To_Line_Up(Vec2 /*pos_Move*/, Vec2 /*pos_Look_At*/) {
    // Only the running animation and the trap check happen here; the walk itself is not started by
    // this method.
    Play_Animation(Type_Animation::Run);
    Check_Trap_On_Leaving();
}
