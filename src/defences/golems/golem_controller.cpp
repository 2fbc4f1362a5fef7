/*
 * Ties a golem's movement, fight, animation, skill bar and sensor together and decides which of
 * them may act. Set_Data brings it to life, and Loop_Update then drives the parts while m_Is_Live
 * holds. Monsters reach it through Set_Attack_Vampire or, for shooters, through damage that leads
 * to Answer_Ranged_Boss; both hand over to Golem_Attack. Stun, scare and charm merge into a single
 * held state that delays starting and ending fights. End_Attack_Boss sends the golem home and
 * unlocks the sensor for the next monster.
 */
#include "defences/golems/golem_controller.h"

#include <cmath>

#include "defences/bed/bed_controller.h"
#include "defences/devices/device_parts.h"
#include "defences/door/door_controller.h"
#include "defences/golems/golem_animation.h"
#include "defences/golems/golem_attack.h"
#include "defences/golems/golem_movement.h"
#include "defences/golems/golem_sensors.h"
#include "defences/golems/golem_skill.h"
#include "defences/numbers/spawn_damage_popups.h"
#include "engine/animation/rig.h"
#include "foundation/data/content.h"
#include "foundation/effects.h"
#include "foundation/save/data_saved.h"
#include "match/layers.h"
#include "match/models/model_anim_character.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "screens/match/bars/health_bar_ui.h"

namespace {

// What each level multiplies them by.
constexpr float kHealthGrowth = 1.9f;
constexpr float kDamageGrowth = 2;

constexpr float kCorpseSeconds = 3;
constexpr float kEngageRetrySeconds = 0.125f;
constexpr float kEndRetrySeconds = 0.25f;
constexpr float kRearmSeconds = 0.125f;
constexpr int kBlowLift = 10;  // among the lifted: over the first few monsters of a night

}  // namespace

void Golem_Controller::Set_Data(Room_Controller& room_Controller, std::span<const Vec2> data_Move_Default) {
    m_Room_Controller = room_Controller;
    // Set_Level and Set_Exp do nothing before this is set. The health bar must likewise be created
    // before its maximum is given.
    m_Is_Live = true;
    // The callback connects the animation's events once the character's rig is there.
    m_Golem_Character->Set_Data_Golem(m_Type_Golem, [this] { m_Golem_Animation->Register_Attack_Anim(); });
    m_Golem_Movement->Set_Data(data_Move_Default);
    m_Golem_Skill->Create_Health_Bar();
    m_Golem_Skill->Get_Health_Bar()->Increae_Max_Health(Get_Numbers().m_Base_Health, true);
    My_Utils::Play_Pref_Effect("build_puff", object());
}

void Golem_Controller::Set_Level(int level) {
    if (!m_Is_Live) return;
    // The upgrade effect plays only when the level rises; setting the same or a lower level just
    // recomputes the numbers.
    if (std::exchange(m_Curr_Level, level) < level)
        My_Utils::Play_Pref_Effect_In_Parent("upgrade", *m_Pos_Apply_Damage);
    // Growth is counted from the base, not from the last level, so repeated calls don't pile up.
    // Level 3 has 2 x 2 x 2 = 8 times the base damage, and level 2 has 1.9 x 1.9 = 3.61 times the
    // base health.
    m_Damage = Get_Numbers().m_Base_Damage * std::pow(kDamageGrowth, static_cast<float>(level));
    // The bar's present percentage is read before the maximum changes and is passed along with the
    // new one.
    Health_Bar_UI& bar = *m_Golem_Skill->Get_Health_Bar();
    bar.Increae_Max_Health(Get_Numbers().m_Base_Health * std::pow(kHealthGrowth, static_cast<float>(level)),
                           bar.Get_Percent_Curr_Health());
    m_Golem_Skill->Show_Level(level);
}

void Golem_Controller::Set_Exp(float curr_Exp, float max_Exp) {
    if (m_Is_Live) m_Golem_Skill->Show_Exp(curr_Exp, max_Exp);
}

void Golem_Controller::Set_Pos_Door_Of_Room() {
    m_Golem_Attack->Set_Pos_Door_Of_Room(m_Room_Controller->Get_Pos_Door_Of_Room());
}

// Order and depth are set before the live check, so a fallen golem still moves below the standing
// figures.
void Golem_Controller::Loop_Update() {
    m_Golem_Character->Get_Mesh_Anim()->set_sorting_order(Get_Sorting_Order());
    object().set_depth(Depth_At(position().y));
    if (!m_Is_Live) return;
    m_Golem_Movement->Loop_Update();
    m_Golem_Skill->Follow_Golem();
    m_Golem_Attack->Loop_Update();
}

// While it deals its blows it is drawn over every figure, and as it falls under them all.
int Golem_Controller::Get_Sorting_Order() const {
    using enum Type_Animation;
    const Type_Animation animation = m_Golem_Animation->Get_Curr_Animation();
    if (animation == Die) return Order::kFallen;
    const bool is_Walking_Or_Standing = animation == None || animation == Idle || animation == Run || animation == Move;
    return m_Is_Live && !is_Walking_Or_Standing ? Order::kLifted + kBlowLift : Order::kFigure;
}

void Golem_Controller::Play_Animation(Type_Animation type) {
    m_Golem_Animation->Play_Animation(type);
}

bool Golem_Controller::Get_Is_Stop_Move_Attack() const {
    return m_Golem_Attack->Get_Is_Stop_Move_Attack();
}

bool Golem_Controller::Check_Is_Inside_Room() const {
    return m_Room_Controller->Check_Inside_In_Room(position());
}

Ref<Base_Boss> Golem_Controller::Get_Curr_Boss_Attacking() const {
    return m_Golem_Attack->Get_Curr_Boss_Attacking();
}

Ref<Boss_Movement> Golem_Controller::Get_Curr_Boss_Movement() const {
    return m_Golem_Attack->Get_Curr_Boss_Movement();
}

Vec2 Golem_Controller::Get_Pos_Attack() const {
    return m_Golem_Attack->Get_Pos_Take_Damage_Boss();
}

Vec2 Golem_Controller::Get_Position_Fighting() const {
    return m_Golem_Movement->Get_Position_Fighting();
}

// Without a door the answer is Right; level with the door in x it is Left.
Type_Direction Golem_Controller::Get_Direction_With_Door() const {
    const Ref<Door_Controller> door = m_Room_Controller->Get_Door_Of_Room();
    return !door || position().x > door->position().x ? Type_Direction::Right : Type_Direction::Left;
}

// Being hurt

void Golem_Controller::Apply_Damage(float damage) {
    if (!m_Is_Live) return;
    m_Golem_Character->Get_Mesh_Anim()->flash();
    const auto died = [this, damage] {
        SpawnDamagePopups::Show(damage, position());
        On_Died();
    };
    m_Golem_Skill->Get_Health_Bar()->Take_Damage(damage, died, [this] { Answer_Ranged_Boss(); });
}

// Killed on its way, it is carried on to where it was going; its walk, no longer followed, ends there with nothing
// more.
void Golem_Controller::On_Died() {
    // The exchange makes death happen once. The named calls are cancelled so that no delayed
    // engagement or walk home runs on the corpse during its last 3 seconds.
    if (!std::exchange(m_Is_Live, false)) return;
    cancel_calls("Loop_Check_Set_Attack_Vampire");
    cancel_calls("End_Attack_Boss");
    Play_Animation(Type_Animation::Die);
    if (const Ref<Bed_Controller> bed = m_Room_Controller->Get_Bed_Controller()) bed->Start_Count_Down_Spawn_Golem();
    m_Golem_Skill->Remove_Health_Bar();
    object().destroy_after(kCorpseSeconds);
}

void Golem_Controller::Set_Stun_By_Skill_A(float time_Stun, bool is_Stun) {
    if (m_Is_Live) Afflict(m_Stun, content().effects.m_Pref_Effect_Stun, time_Stun, is_Stun);
}

// Even a fallen golem can be scared.
void Golem_Controller::Set_Scare(float time_Stun, bool is_Scare) {
    Afflict(m_Scare, content().effects.m_Pref_Effect_Scare, time_Stun, is_Scare);
}

void Golem_Controller::Set_Charm(float time_Stun, Vec2 pos_Boss, bool is_Stun) {
    if (!m_Is_Live) return;
    Device_Parts::Send_Heart(pos_Boss, *this, [this, time_Stun, is_Stun] {
        // The golem may die while the heart is flying, so its life is checked again on arrival.
        if (m_Is_Live) Afflict(m_Charm, content().effects.m_Pref_Effect_Charm, time_Stun, is_Stun);
    });
}

// Each affliction has its own timer, and the golem is held while at least one is on. With a stun
// of 2 seconds and a charm of 5 begun together, the stun's end leaves it held until the charm runs
// out.
void Golem_Controller::Afflict(Affliction& affliction, std::string_view effect, float seconds, bool is_On) {
    affliction.is_On = is_On;
    // The old timer has to go first, or it would cut a renewed affliction short: a 3-second stun
    // renewed after 2 seconds ends at 5, not at 3.
    affliction.end.kill();
    if (is_On) affliction.end = after(seconds, [this, &affliction] { Afflict(affliction, {}, 0, false); });
    Device_Parts::Show_Effect(*affliction.pos_Effect, effect, is_On);
    // Set_Stun ignores a dead golem, so a scare on a fallen one changes only the effect shown.
    Set_Stun(m_Stun.is_On || m_Scare.is_On || m_Charm.is_On);
}

void Golem_Controller::Set_Stun(bool is_Stun) {
    if (!m_Is_Live) return;
    m_Is_Stun = is_Stun;
    if (is_Stun) {
        Play_Animation(Type_Animation::Idle);
        return m_Golem_Movement->Stop_Move();
    }
    m_Golem_Movement->Continue_Move();
    // Once released, it takes up the fight it still has. With none left it goes through the usual
    // ending, which walks it home and unlocks the sensor.
    Get_Curr_Boss_Attacking() ? m_Golem_Attack->Reset_Stun() : m_Golem_Attack->End_Attack_Boss();
}

// Fighting

void Golem_Controller::Set_Attack_Vampire(Ref<Base_Boss> boss) {
    // A golem already at work at the fighting point keeps its monster, and the new one is ignored.
    if (!m_Is_Live || m_Golem_Attack->GetGolemWork()) return;
    // Drops a retry still waiting for an earlier monster, so that only the latest request is
    // pursued.
    cancel_calls("Loop_Check_Set_Attack_Vampire");
    m_Curr_Boss = boss;
    // A monster gone before a retry is not fought.
    if (!boss) return Reset_Lock_Vampire();
    if (Get_Is_Stunning()) {
        return call_later("Loop_Check_Set_Attack_Vampire", kEngageRetrySeconds,
                          [this] { Loop_Check_Set_Attack_Vampire(); });
    }
    // Busy with a shooter, it walks on: stopping here would leave it running on the spot until the shooter dies.
    if (isConfirm) return;
    m_Golem_Movement->Stop_Move();
    m_Golem_Attack->Start_Attack_Boss_Fake(*boss);
}

void Golem_Controller::Answer_Ranged_Boss() {
    const Ref<Base_Boss> boss = m_Room_Controller->Get_Boss_Attacking();
    if (!boss || !boss->Get_Boss_ADC() || !m_Room_Controller->Get_Bed_Controller()) return;
    is_Boss_ADC_Attacking = !isConfirm;
    // Only the first hit of a ranged fight starts the attack. Later hits find isConfirm set, until
    // End_Attack_Boss clears it.
    if (!std::exchange(isConfirm, true)) m_Golem_Attack->Start_Attack_Boss(*boss);
}

void Golem_Controller::Take_Damage_To_Boss() {
    m_Golem_Attack->Take_Damage_To_Boss(m_Damage);
    // The point is given for each blow, whatever Golem_Attack made of it.
    m_Room_Controller->Increase_XP_Golem(1);
}

void Golem_Controller::End_Attack_Boss() {
    if (!m_Is_Live) return;
    cancel_calls("Loop_Check_Set_Attack_Vampire");
    // Cancelling the waiting call first keeps at most one retry queued, however often this is
    // called during a stun.
    cancel_calls("End_Attack_Boss");
    // A held golem can't walk home, so the ending is put off by 0.25 seconds at a time and the
    // flags below stay as they are until then.
    if (Get_Is_Stunning()) return call_later("End_Attack_Boss", kEndRetrySeconds, [this] { End_Attack_Boss(); });
    isConfirm = false;
    is_Boss_ADC_Attacking = false;
    m_Golem_Attack->Set_Is_Attacking_Boss_ADC(false);
    m_Golem_Attack->SetGolemWork(false);
    m_Golem_Movement->Move_To_Default_Position();
    Reset_Lock_Vampire();
}

// Lets the sensor pick up monsters again: at once in Challenge mode, and after 0.125 seconds in
// the others.
void Golem_Controller::Reset_Lock_Vampire() {
    const auto unlock = [this] { m_Golem_Collider_Detect_Vampire->Set_Locked(false); };
    if (DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge) return unlock();
    after(kRearmSeconds, unlock);
}
