/*
 * Keeps at most one walk, to a point or to an object, and lets a chase after a character run on
 * top of it. Each frame steers the facing, checks for arrival and runs the stored action, while
 * the chase goes by its own named timers. Both share one agent: Head_For switches it on and
 * Stop_Move switches it off without touching the walk's goal. A chase therefore ends through
 * End_Chase before the base monster is told to resume.
 */
#include "monsters/boss_movement.h"

#include "defences/bed/bed_controller.h"
#include "engine/animation/rig.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "foundation/save/data_saved.h"
#include "foundation/tags.h"
#include "match/characters/character_controller.h"
#include "match/game/game_controller.h"
#include "match/layers.h"
#include "match/map/level_controller.h"
#include "match/models/ammor_follow.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "monsters/boss_attack_golem.h"
#include "monsters/boss_manager.h"

namespace {

constexpr float kBodyRadius = 0.45f;
constexpr float kArrivalDistance = 0.1f;
// The cap keeps a raised monster under the bullets, however high its own order is.
constexpr int kMostRaisedOrder = Order::kBullet - 2;

constexpr float kStepBackWithin = 1.6f;
constexpr float kGolemFightWithin = 2.5f;
constexpr float kHeadRoom = 0.95f;  // how far above its place the top of its head may then reach

// The chase picks its destination afresh eight times a second.
constexpr float kChaseStepSeconds = 0.125f;
constexpr float kCatchDistance = 2;
constexpr float kCatchSeconds = 1;

}  // namespace

Boss_Movement& Boss_Movement::Build(Base_Boss& boss, float speed) {
    Object& object = boss.object();
    object.set_layer(Layer::Boss);
    object.set_tag(Tags::Boss);

    auto& movement = object.add<Boss_Movement>();
    movement.m_Base_Boss = boss;
    movement.m_Body = object.add<Collider>(Collider::Circle{kBodyRadius, {}});
    movement.m_Agent = object.add<NavAgent>(speed);
    // The agent stays off until Head_For gives it somewhere to go.
    movement.m_Agent->set_enabled(false);
    movement.m_Figure = object.add_child("Figure");
    movement.m_Obj_Look_At = movement.m_Figure->add_child("Look_At");
    movement.m_Ammor_Follow = spawn(Ammor_Follow::Build, object);
    movement.Set_Active_Ammor_Follow(false);
    return movement;
}

void Boss_Movement::on_start() {
    m_Boss_Attack_Golem = object().get<Boss_Attack_Golem>();
    // The manager's counter starts at 7 and goes up with each call, so the first two monsters to
    // start get 7 and 8. Update_Sorting_Order adds this number when it raises a monster.
    Set_Order_Layer_Default(Boss_Manager::Instance->Get_Layer_Health_Bar_Boss());
}

void Boss_Movement::Set_Anim(Rig& skeleton) {
    m_Anim_Boss = skeleton;
    Update_Sorting_Order();
}

void Boss_Movement::Set_Active_Ammor_Follow(bool is_Active) {
    m_Ammor_Follow->object().set_active(is_Active);
}

// The frame step

void Boss_Movement::on_update() {
    Base_Boss& boss = *m_Base_Boss;
    // A stunned monster is left as it was, drawn where it was drawn.
    if (Game_Controller::Get_Is_End_Level() || boss.Get_Is_Stunning()) return;
    Update_Sorting_Order();
    if (!boss.Get_Is_Live()) return;
    m_Boss_Attack_Golem->Loop_Update();

    // The figure faces the next corner of the path, not the final goal, so it turns as the path
    // bends.
    if (m_Agent->has_path()) Update_Look_At(m_Agent->next_corner().x);
    if (!Get_Is_Moving()) return;
    boss.SetFollowSummonBoss();
    // While there is a character to chase, arrival is not checked, so the walk beneath the chase
    // cannot finish by accident.
    if (!boss.Get_Target_Character() && Has_Arrived()) Move_To_Target_Done();
}

// After the agents have moved, so that the bar does not trail by a frame.
void Boss_Movement::on_late_update() {
    if (!m_Base_Boss->Get_Is_Live()) return;
    Update_Stance();
    m_Base_Boss->Update_Pos_Health_Bar();
}

// Only for the eye: the monster's place, and so every range, stays as it is.
void Boss_Movement::Update_Stance() {
    const Ref<Room_Controller> room = m_Base_Boss->Get_Room_Attacking();
    const bool is_Fighting_Golem = m_Base_Boss->Get_Is_Attacking_Golem();
    bool is_Below_Door = false;
    if (room && (room->m_Door || room->m_Temp_Door)) {
        // The door must lie more up than sideways. One at (0.5, 1.2) from the monster counts, as
        // 1.2 is over 0.5 and under 1.6, but one at (1.3, 1.2) does not.
        const Vec2 to_Door = room->Get_Pos_Door_Of_Room() - position();
        is_Below_Door =
            to_Door.y > std::abs(to_Door.x) && to_Door.y < (is_Fighting_Golem ? kGolemFightWithin : kStepBackWithin);
    }
    // A figure 1.5 tall moves down by 0.55, since 0.95 - 1.5 is -0.55. One of 0.8 would give 0.15,
    // which is cut to 0, so a short figure is never pushed up.
    const Vec2 stance{0, is_Below_Door && !is_Fighting_Golem ? std::min(kHeadRoom - m_Height, 0.f) : 0};
    const Vec2 now = m_Figure->local_position();
    // The figure slides at walking speed and stops exactly at the stance, so it does not jump when
    // the stance changes.
    if (now != stance)
        m_Figure->set_local_position(engine::move_towards(now, stance, m_Agent->speed() * engine::clock().delta()));
}

// In a challenge's crowd, those who are being hit come to the front, the later ones over the earlier.
void Boss_Movement::Update_Sorting_Order() {
    const bool is_Raised =
        m_Base_Boss->Get_Is_Live() && m_Base_Boss->Get_Is_Take_Damaging() && Base_Boss::Is_Challenge();
    const int order = is_Raised ? std::min(Order::kLifted + m_Order_Layer_Default, kMostRaisedOrder) : Order::kFigure;
    object().set_depth(Depth_At(position().y));
    if (m_Anim_Boss) m_Anim_Boss->set_sorting_order(order);
    m_Base_Boss->Update_Sorting_Order(order);
    if (m_Ammor_Follow->running()) m_Ammor_Follow->Loop_Update(order);
}

// Distance is taken to where the target is now, which may differ from the destination the agent
// was given.
bool Boss_Movement::Has_Arrived() const {
    if (m_Is_Moving && !m_Target_Move) return true;
    return glm::distance(position(), m_Is_Moving ? m_Target_Move->position() : m_Pos_Target) < kArrivalDistance;
}

void Boss_Movement::Move_To_Target_Done() {
    // The flags and the agent are cleared before the action runs. Done afterwards, this would wipe
    // out a walk that the action had just begun.
    m_Is_Moving = m_Is_Moving_To_Point = false;
    m_Agent->set_enabled(false);
    // Taken out first, because it may start the next walk.
    if (const Action done = std::exchange(m_Action_Move_Done, {})) done();
}

// Walking

void Boss_Movement::Head_For(Vec2 destination) {
    // After death this refusal keeps the agent off, even if some late call asks for a walk.
    if (m_Is_Die) return;
    m_Agent->set_enabled(true);
    m_Agent->set_destination(destination);
}

// One flag goes up and the other down, because Has_Arrived and Continue_Move choose the goal by
// them.
void Boss_Movement::Set_Start_Move_To_Point(Vec2 pos, Action action_Move_Done) {
    Reset_Force_Look_At();
    m_Action_Move_Done = std::move(action_Move_Done);
    m_Is_Moving = false;
    m_Is_Moving_To_Point = true;
    m_Pos_Target = pos;
    Head_For(pos);
}

// The agent is sent to the target's present place. Continue_Move looks the place up again when the
// walk resumes.
void Boss_Movement::Set_Start_Move_To_Target(Object& target, Action action_Move_Done) {
    Reset_Force_Look_At();
    m_Action_Move_Done = std::move(action_Move_Done);
    m_Is_Moving = true;
    m_Is_Moving_To_Point = false;
    m_Target_Move = target;
    Head_For(target.position());
}

void Boss_Movement::Move_To_Health_Point(Action action_Move_Done) {
    Set_Start_Move_To_Point(Level_Controller::Instance->Get_Nearest_Point_Health(position()),
                            std::move(action_Move_Done));
    m_Base_Boss->Set_Room_Attacking(nullptr);
}

// The goal, the action and the flags remain, so Get_Is_Moving still answers true during a pause.
void Boss_Movement::Stop_Move() {
    m_Agent->set_enabled(false);
}

void Boss_Movement::Continue_Move() {
    if (!Get_Is_Moving() || Game_Controller::Get_Is_End_Level()) return;
    // A bat takes wherever it was stopped for its goal, unless that goal is a bed, which it would kill from afar.
    if (m_Is_Moving_To_Point && m_Base_Boss->Is_Summoned()) return Move_To_Target_Done();

    m_Base_Boss->Play_Animation(Type_Animation::Run);
    // If the target has gone, no new path is set, and the next frame's arrival check can end the
    // walk.
    if (m_Is_Moving_To_Point) {
        Head_For(m_Pos_Target);
    } else if (m_Target_Move) {
        Head_For(m_Target_Move->position());
    }
}

// Cancelling the calls also drops a catch in progress, so a monster that dies within that second
// does not kill its prey.
void Boss_Movement::Set_State_Die() {
    m_Is_Die = true;
    m_Body->set_enabled(false);
    Stop_Move();
    cancel_all_calls();
}

// Facing

Type_Direction Boss_Movement::Get_Side_Of(float pos_X) const {
    // A position straight above or below counts as left.
    return pos_X > position().x ? Type_Direction::Right : Type_Direction::Left;
}

// Turns the figure even while the facing is fixed, and takes any direction but right as left.
// Mirroring is done by a negative horizontal scale.
void Boss_Movement::Update_Look_At(Type_Direction type_Direction) {
    const bool is_Right = type_Direction == Type_Direction::Right;
    if (is_Right == (m_Curr_Direction == Type_Direction::Right)) return;
    m_Curr_Direction = is_Right ? Type_Direction::Right : Type_Direction::Left;
    m_Obj_Look_At->set_scale(Vec2{is_Right ? 1 : -1, 1});
}

void Boss_Movement::Update_Look_At(float pos_X_Target) {
    if (!m_Is_Force_Look_At) Update_Look_At(Get_Side_Of(pos_X_Target));
}

void Boss_Movement::Set_Is_Force_Look_At(Type_Direction type_Direction, bool is_Force) {
    m_Is_Force_Look_At = is_Force;
    Update_Look_At(type_Direction);
}

// The facing then holds until it is released, which a new walk or the end of a chase does.
void Boss_Movement::Force_Look_At(float pos_X_Target) {
    Set_Is_Force_Look_At(Get_Side_Of(pos_X_Target), true);
}

void Boss_Movement::Strike_For_Show(Vec2 pos) {
    Stop_Move();
    m_Base_Boss->Set_Pos_Attack(pos);
    m_Base_Boss->Play_Animation_Force_Attack(1);
}

// The chase

void Boss_Movement::Move_To_Character() {
    // The walk's own flags and goal are left alone, so the walk that the chase interrupts is still
    // there afterwards.
    m_Is_Moving_Attack_Character = true;
    // Without this, a second call during a chase could leave two timers running.
    cancel_calls("Update_Pos_Character");
    call_every("Update_Pos_Character", 0, kChaseStepSeconds, [this] { Update_Pos_Character(); });
}

void Boss_Movement::Update_Pos_Character() {
    const Ref<Character_Controller> character = m_Base_Boss->Get_Target_Character_Controller();
    // A chase whose character has gone ends here, or the monster would stand waiting for it for ever.
    if (!character || !character->running() || Game_Controller::Get_Is_End_Level()) {
        End_Chase();
        return m_Base_Boss->Resume_After_Chase();
    }
    character->Set_Boss_Follow(*this);
    // The timer runs on through a stun, so the chase picks up again at the first step after it.
    if (m_Base_Boss->Get_Is_Stunning()) return;
    if (glm::distance(position(), character->position()) < kCatchDistance) return Catch_Character(*character);
    // Running also ends a door attack that the chase drew it from, whose blows would go on landing from afar.
    m_Base_Boss->Play_Animation(Type_Animation::Run);
    Head_For(character->position());
}

// The chase timer stops here, and the character dies only when the later call fires. Until then a
// bed check can still call the catch off.
void Boss_Movement::Catch_Character(Character_Controller& character) {
    m_Is_Moving_Attack_Character = false;
    cancel_calls("Update_Pos_Character");
    character.Stop_Move();
    Strike_For_Show(character.position());
    call_later("End_Anim_Attack_Character", kCatchSeconds, [this] { End_Anim_Attack_Character(); });
}

void Boss_Movement::End_Anim_Attack_Character() {
    const Ref<Character_Controller> character = m_Base_Boss->Get_Target_Character_Controller();
    // A character that has gone, or a level that has ended, means no death, but the monster is
    // still released from the chase.
    if (character && !Game_Controller::Get_Is_End_Level()) character->On_Died();
    End_Chase();
    m_Base_Boss->Resume_After_Chase();
}

// Callers resume the monster after this and not before, because it switches the agent off and
// would halt a walk just taken up.
void Boss_Movement::End_Chase() {
    cancel_calls("Update_Pos_Character");
    cancel_calls("End_Anim_Attack_Character");
    m_Is_Moving_Attack_Character = false;
    Stop_Move();
    Reset_Force_Look_At();
    m_Base_Boss->Reset_Detect_Character();
}

// The bed must already belong to a room.
bool Boss_Movement::Is_In_Room_Of(const Bed_Controller& bed) const {
    return bed.Get_Room_Controller()->Check_Inside_In_Room(position());
}

// False when the monster is in no state to follow its prey there.
bool Boss_Movement::Follow_To_Room_Of(const Bed_Controller& bed) {
    Base_Boss& boss = *m_Base_Boss;
    if (!boss.Get_Is_Live()) return false;
    End_Chase();
    // A monster on its way to heal gives up the prey and goes on with that.
    if (boss.Is_Go_Health()) {
        boss.Resume_After_Chase();
        return false;
    }
    boss.Set_Stop_Attacking_Player();
    boss.Set_Room_Attacking(bed.Get_Room_Controller());
    return true;
}

// Each first calls off a catch under way. The character sensor's next pulse finds the caught character again.
bool Boss_Movement::Check_Target_Attack_Bed(Ref<Bed_Controller> bed_Controller) {
    cancel_calls("End_Anim_Attack_Character");
    if (!bed_Controller || !Is_In_Room_Of(*bed_Controller)) return false;
    if (Follow_To_Room_Of(*bed_Controller)) m_Base_Boss->Start_Move_Attack_Player();
    // The answer tells only that the monster is in the bed's room, so it is true even when
    // Follow_To_Room_Of declines.
    return true;
}

// The counterpart of Check_Target_Attack_Bed: for the same bed, that one acts when the monster is
// inside the room and this one when it is outside.
void Boss_Movement::Change_Target_Attack_Door(Ref<Bed_Controller> bed_Controller) {
    cancel_calls("End_Anim_Attack_Character");
    if (!bed_Controller || Is_In_Room_Of(*bed_Controller)) return;
    if (Follow_To_Room_Of(*bed_Controller)) m_Base_Boss->Start_Move_And_Attack_Door(false);
}
