// A monster's sixteen skills, and the pick of one at each new level.
#include "defences/golems/golem_controller.h"
#include "defences/turrets/turret_controller.h"
#include "engine/graphics/particles.h"
#include "engine/physics/collider.h"
#include "foundation/data/content.h"
#include "foundation/effects.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "match/game/game_controller.h"
#include "match/layers.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "monsters/skill_boss_controller.h"
#include "screens/match/alerts/ui_alert.h"
#include "screens/match/bars/health_bar_ui.h"

namespace {

using enum Type_Skill_Boss;

// kSecondWindShare and kCharmSeconds hold one entry for each level up to this one, so a higher cap
// needs longer arrays.
constexpr int kHighestSkillLevel = 2;
constexpr float kSkillLockSeconds = 3;
constexpr float kAreaRadius = 5;

constexpr float kFrenzyInterval = 0.5f;         // B
constexpr float kRageDamage = 2;                // C
constexpr float kRegenerationShare = 0.01f;     // D
constexpr float kBruteForceDamage = 1.1f;       // E
constexpr float kQuickClawsSeconds = 0.9f;      // F
constexpr float kPatienceExperience = 1.1f;     // G
constexpr float kThickFurRelief = 0.1f;         // H
constexpr float kDrinkShareOfDamage = 0.1f;     // I
constexpr float kDefaultWreckerCooldown = 120;  // J

constexpr float kSecondWindBelow = 0.4f;  // M
constexpr std::array kSecondWindShare{0.3f, 0.5f};
constexpr int kSecondWindSteps = 30;
constexpr float kSecondWindStepSeconds = 0.1f;

constexpr std::array kCharmSeconds{3.f, 5.f};  // N

const Data_Skill_Boss& Row_Of(Type_Skill_Boss skill) {
    return content().monster_Skills.Get_Data_Skill_Boss(skill);
}

float Get_Speed_By_Air_Conditioner() {
    constexpr float kPlain = 1.3f, kWithPerk = 1.5f;
    return DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_27_Air_Conditioner_20_Per) ? kWithPerk
                                                                                                     : kPlain;
}

// Every one of them in the area, started or not.
template <class T, class Visit>
void For_Each_In_Area(Vec2 centre, engine::LayerMask layers, Visit visit) {
    for (const Ref<Collider>& hit : engine::overlap_circle(centre, kAreaRadius, layers)) {
        if (const Ref<T> found = hit->object().get<T>()) visit(*found);
    }
}

template <class Visit>
void For_Each_Live_Golem_In_Area(Vec2 centre, Visit visit) {
    For_Each_In_Area<Golem_Controller>(centre, Layer_Mask::kGolems, [&](Golem_Controller& golem) {
        if (golem.Get_Is_Live()) visit(golem);
    });
}

template <class Release>
void Release_All(std::vector<Ref<Turret_Controller>>& turrets, Release release) {
    // Empty references are passed over, and the list is cleared at the end, so a second release
    // does nothing.
    for (const Ref<Turret_Controller>& turret : turrets) {
        if (turret) release(*turret);
    }
    turrets.clear();
}

}  // namespace

// Learning

void Base_Boss::Increase_Skill() {
    // A copy, because the filter below would otherwise strike skills from the monster's own data
    // for good.
    std::vector<Type_Skill_Boss> real_Pool = model_Info_Boss_Curr->m_Pool_Skill;
    std::erase_if(real_Pool, [this](Type_Skill_Boss skill) {
        const Data_Skill_Boss& row = Row_Of(skill);
        // A limit of zero or less means none at all. With a limit of 2, the skill leaves the pool
        // after its second upgrade.
        const bool is_Mastered = row.max_Number_Upgrade > 0 &&
                                 m_Skill_Boss_Controller->Get_Total_Upgrade_Skill(skill) >= row.max_Number_Upgrade;
        return level_Curr < row.min_Level_Boss || is_Mastered;
    });
    // If nothing passes the filter, the level brings no skill.
    if (!real_Pool.empty()) Learn_Skill(Pick_Skill(real_Pool));
}

// In the story Dracula gets his bats as soon as he may; in a challenge nobody does.
Type_Skill_Boss Base_Boss::Pick_Skill(std::vector<Type_Skill_Boss>& real_Pool) {
    MyExtensions::Shuffle(real_Pool);
    const bool is_Story = DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story_Level;
    if (is_Story && m_Type_Boss == Type_Player::Boss_Dracula && !hasSkillPStoryMode) {
        // While P is not yet in the filtered pool the flag stays false, and the next level tries
        // again. Once P has been given this way, later picks are left to the shuffle.
        hasSkillPStoryMode = std::ranges::count(real_Pool, Skill_P) > 0;
        if (hasSkillPStoryMode) return Skill_P;
    }
    if (Is_Challenge()) std::erase(real_Pool, Skill_P);
    // Removing P can empty a pool that held nothing else, so A stands in.
    return real_Pool.empty() ? Skill_A : real_Pool.front();
}

// D, J and L take effect on being learned, and E, F and G change a number of the monster directly.
// The others just have their level raised here and act when a step or a blow asks for them.
void Base_Boss::Learn_Skill(Type_Skill_Boss skill) {
    m_Skill_Boss_Controller->Increase_Skill(skill);
    switch (skill) {
        case Skill_D:
            return Set_Active_Skill_D();
        case Skill_E:
            // Learning this again compounds: a damage of 100 becomes 110, then 121. F sets a fixed
            // value instead, so a second time changes nothing.
            damage *= kBruteForceDamage;
            return;
        case Skill_F:
            attack_Speed = kQuickClawsSeconds;
            return;
        case Skill_G:
            max_Exp *= kPatienceExperience;
            return;
        case Skill_J:
            return Set_Active_Skill_J();
        case Skill_L:
            return Set_Active_Skill_L();
        default:
            return;
    }
}

int Base_Boss::Get_Level_Skill(Type_Skill_Boss skill) const {
    return m_Skill_Boss_Controller->Get_Level_Skill(skill);
}

// Levels above two act as two, which keeps the lookups by level inside their arrays.
int Base_Boss::Get_Capped_Level_Skill(Type_Skill_Boss skill) const {
    return std::min(Get_Level_Skill(skill), kHighestSkillLevel);
}

// What all skills share

bool Base_Boss::Can_Use_Skill(Type_Skill_Boss skill) const {
    return m_Skill_Boss_Controller->Check_Has_Skill(skill) && m_Is_Live && !m_Is_Stun && !m_Lock_Use_Skill &&
           !Game_Controller::Get_Is_End_Level();
}

void Base_Boss::Lock_Use_Skill() {
    m_Lock_Use_Skill = true;
    // A new lock replaces the running one. Taken two seconds after the first, it ends five seconds
    // after the first began.
    cancel_calls("Reset_Lock_Use_Skill");
    call_later("Reset_Lock_Use_Skill", kSkillLockSeconds, [this] { m_Lock_Use_Skill = false; });
}

// A ready mirror answers a skill, which has already taken effect, with a stun.
void Base_Boss::Check_Can_Active_Skill() {
    if (!m_Room_Attacking) return;
    m_Time_Stun = m_Room_Attacking->Check_Stun_By_Mirror();
    if (m_Time_Stun > 0) Stun_By_Mirror(m_Time_Stun);
}

void Base_Boss::Show_Alert(Type_Alert type_Alert) {
    UI_Alert::Show_Alerts(model_Info_Boss_Curr->name_Boss, type_Alert);
    const bool is_Gaze = type_Alert == Type_Alert::Vampire_Use_Skill_A;
    if (!is_Gaze && type_Alert != Type_Alert::Vampire_Use_Skill_N) return;

    Object& holder = is_Gaze ? *m_Anchors.m_Pos_Effect_Skill_A : *m_Anchors.m_Pos_Effect_Skill_N;
    // The last effect is removed first, so repeated alerts do not pile up under the anchor.
    holder.destroy_children();
    My_Utils::Play_Pref_Effect_In_Parent(content().effects.m_Pref_Effect_Toa_Sang, holder);
    if (is_Gaze) SoundController::Play_Sounds(Type_Sound::Vampire_Use_Skill_A);
}

bool Base_Boss::Room_Has_Turret() const {
    return m_Room_Attacking && m_Room_Attacking->Get_Sum_Turret_In_Room() > 0;
}

// The lock is taken even when the skill is not ready, so of these a monster only ever uses the first that it has.
void Base_Boss::Use_Attack_Skills() {
    // An arming of N that no blow has spent lapses, or N would stay active and never be used again.
    if (std::exchange(m_Is_Play_Anim_Skill, false)) m_Skill_N.is_Active = false;
    // Stands apart from the attempts below: it neither asks for the lock nor takes it, so it can
    // go along with one of them.
    if (m_Skill_Boss_Controller->Check_Has_Skill(Skill_I)) Set_Active_Skill_I();

    const auto attempt = [this](Type_Skill_Boss skill, const Timed_Skill& state, void (Base_Boss::*use)()) {
        if (!Can_Use_Skill(skill)) return;
        Lock_Use_Skill();
        if (state.Is_Ready()) (this->*use)();
    };
    attempt(Skill_A, m_Skill_A, &Base_Boss::Set_Active_Skill_A);
    // During a golem fight K is passed over before it can take the lock, which leaves the turn to
    // N.
    if (!m_Is_Attacking_Golem) attempt(Skill_K, m_Skill_K, &Base_Boss::Set_Active_Skill_K);
    attempt(Skill_N, m_Skill_N, &Base_Boss::Set_Active_Skill_N);
    attempt(Skill_O, m_Skill_O, &Base_Boss::Set_Active_Skill_O);
    attempt(Skill_P, m_Skill_P, &Base_Boss::Set_Active_Skill_P);
}

// A: stuns the turrets and golems nearby.

void Base_Boss::Set_Active_Skill_A() {
    Show_Alert(Type_Alert::Vampire_Use_Skill_A);
    // Turrets are stunned without a duration, so they are remembered for Stop_Using_Skill_A to
    // free. Golems are handed their time and are not listed.
    For_Each_In_Area<Turret_Controller>(position(), Layer_Mask::kTurrets, [this](Turret_Controller& turret) {
        if (turret.Get_Type_Turret() != Type_Turret::Turret) return;
        turret.Set_Stun(true);
        m_All_Turret_Effect_By_Skill_A.push_back(turret);
    });
    For_Each_Live_Golem_In_Area(
        position(), [](Golem_Controller& golem) { golem.Set_Stun_By_Skill_A(Row_Of(Skill_A).time_Exist, true); });
    m_Skill_A.Start(*this, &Base_Boss::Start_CD_Skill_A);
    Check_Can_Active_Skill();
}

void Base_Boss::Start_CD_Skill_A() {
    // The turrets are freed when Cool_Down returns true. Its other callback marks the end of the
    // cooldown.
    if (m_Skill_A.Cool_Down(*this, &Base_Boss::Set_Skill_A_Is_Ready)) Stop_Using_Skill_A();
}

void Base_Boss::Stop_Using_Skill_A() {
    Release_All(m_All_Turret_Effect_By_Skill_A, [](Turret_Controller& turret) { turret.Set_Stun(false); });
}

// B and C: faster and harder blows. With them H and L, which bear on the interval too.

// Whether the boost counts now: on the blow that starts it, and then only while skills are not locked.
bool Base_Boss::Try_Boost(Timed_Skill& boost, Type_Alert alert, Timed_Skill::Step on_End) {
    // The call that starts the boost returns true in spite of the lock it takes. For the next
    // three seconds Can_Use_Skill refuses, so blows go without the boost, and after that they have
    // it again for as long as it lasts.
    if (boost.is_CD || !Can_Use_Skill(boost.kind)) return false;
    if (!boost.is_Active) {
        Lock_Use_Skill();
        Show_Alert(alert);
        boost.Start(*this, on_End);
        Check_Can_Active_Skill();
    }
    return true;
}

void Base_Boss::Start_CD_Skill_B() {
    m_Skill_B.Cool_Down(*this, &Base_Boss::Set_Skill_B_Is_Ready);
}

void Base_Boss::Start_CD_Skill_C() {
    m_Skill_C.Cool_Down(*this, &Base_Boss::Set_Skill_C_Is_Ready);
}

// Not a plain getter: asking can start B, with its alert, its lock and a possible stun by a
// mirror. Ask when a blow is due, not to show the value. The result is a pause between blows, so
// smaller means faster.
float Base_Boss::Get_Speed_Attack() {
    float interval = attack_Speed;
    if (Try_Boost(m_Skill_B, Type_Alert::Vampire_Use_Skill_B, &Base_Boss::Start_CD_Skill_B))
        interval *= kFrenzyInterval;

    const auto fur = static_cast<float>(Get_Capped_Level_Skill(Skill_H));
    if (m_Skill_Boss_Controller->Check_Has_Skill(Skill_L)) interval /= 1 + (1 - Get_Percent_Health()) * fur;
    if (m_Room_Attacking && m_Room_Attacking->Check_Has_Air_Conditioner()) {
        // The room's cooling lengthens the pause, and H takes some of that back. A pause of 0.9
        // seconds at level 2 becomes 0.9 * (1.3 - 0.2) = 0.99, or 1.17 with the perk.
        interval *= Get_Speed_By_Air_Conditioner() - kThickFurRelief * fur;
    }
    return interval;
}

// Asking can start C, just as Get_Speed_Attack can start B. They share one lock, so when either
// starts, the other neither starts nor counts for three seconds.
float Base_Boss::Get_Damage_Attack() {
    return Try_Boost(m_Skill_C, Type_Alert::Vampire_Use_Skill_C, &Base_Boss::Start_CD_Skill_C) ? damage * kRageDamage
                                                                                               : damage;
}

// D, I and M: healing.

void Base_Boss::Set_Active_Skill_D() {
    // The method calls itself again through the timer. Without this, learning D a second time
    // would start a second chain beside the first.
    cancel_calls("Increase_Health_Skill_D");
    // Returning before the next call is scheduled ends the chain along with the level.
    if (Game_Controller::Get_Is_End_Level()) return;
    if (!m_Health_Bar_UI->Check_Is_Full_Health()) m_Health_Bar_UI->Increase_Curr_Health(kRegenerationShare, Action{});
    call_later("Increase_Health_Skill_D", Row_Of(Skill_D).time_CD, [this] { Set_Active_Skill_D(); });
}

void Base_Boss::Set_Active_Skill_I() {
    m_Effect_Skill_I->object().set_active(true);
    const auto level = static_cast<float>(Get_Capped_Level_Skill(Skill_I));
    // At level 2 with a damage of 50 this heals 2 * 0.1 * 50 = 10. It takes the plain damage, so
    // the doubling by C does not add to it.
    m_Health_Bar_UI->Increase_Curr_Health_By_Number(level * kDrinkShareOfDamage * damage, {});
}

// No mirror answers this one.
void Base_Boss::Check_Skill_M() {
    // The flag covers both the healing and the cooldown, and a monster already on its way to the
    // health point does without the skill.
    if (m_Is_Active_Skill_M || m_Is_Moving_To_Health_Point || !Can_Use_Skill(Skill_M)) return;
    if (Get_Percent_Health() >= kSecondWindBelow) return;

    Lock_Use_Skill();
    Start_CD_Skill_M();
}

// Its cooldown runs from the start of the healing.
void Base_Boss::Start_CD_Skill_M() {
    m_Is_Active_Skill_M = true;
    call_later("Set_Skill_M_Is_Ready", Row_Of(Skill_M).time_CD, [this] { m_Is_Active_Skill_M = false; });
    Show_Alert(Type_Alert::Vampire_Use_Skill_M);
    MyExtensions::PLay_Effect(m_Effect_Skill_M, true, false);

    // With 3000 health, level 1 gives 3000 * 0.3 / 30 = 30 a step and level 2 gives 50. The level
    // must be at least one, or the index would fall outside the array and at() would throw.
    const float step = max_Health * kSecondWindShare.at(Get_Capped_Level_Skill(Skill_M) - 1) / kSecondWindSteps;
    // A healing still under way is stopped before its handle is replaced, so two do not overlap.
    m_Tween_Restore_Health_By_Skill_M.kill();
    m_Tween_Restore_Health_By_Skill_M =
        after(kSecondWindStepSeconds, [this] { MyExtensions::Set_Active(m_Effect_Skill_M, false); });
    m_Tween_Restore_Health_By_Skill_M.loops(kSecondWindSteps).on_loop([this, step] {
        // The monster can die while the steps are still running, and must not gain health after
        // that.
        if (m_Is_Live) m_Health_Bar_UI->Increase_Curr_Health_By_Number(step, {});
    });
}

// J: destroys turrets of the room, on the one-second tick.

void Base_Boss::Update_Skil_J() {
    // The tick comes round whether or not there is a fight, so J waits until the monster has done
    // damage to the room it is at and there is a turret to destroy.
    if (m_Is_Active_Skill_J || !m_Is_Take_Damaged_To_Room || !Can_Use_Skill(Skill_J) || !Room_Has_Turret()) return;

    m_Is_Active_Skill_J = true;
    m_Room_Attacking->Remove_Random_Turret_In_Room(Get_Capped_Level_Skill(Skill_J));
    Lock_Use_Skill();
    Show_Alert(Type_Alert::Vampire_Use_Skill_J);
    const float cooldown = Row_Of(Skill_J).time_CD;
    // A row with a cooldown of zero or less falls back to 120 seconds; otherwise J would be ready
    // again on the next tick.
    call_later("Set_Skill_J_Is_Ready", cooldown > 0 ? cooldown : kDefaultWreckerCooldown,
               [this] { m_Is_Active_Skill_J = false; });
    Check_Can_Active_Skill();
}

// K: scares turrets of the room.

void Base_Boss::Set_Active_Skill_K() {
    // Use_Attack_Skills has already taken the lock, so a room without turrets costs the monster
    // three seconds, but K itself stays ready.
    if (!Room_Has_Turret()) return;
    Show_Alert(Type_Alert::Vampire_Use_Skill_K);
    // Level 1 asks for one turret, level 2 and above for two. They are kept so that
    // Stop_Using_Skill_K can end the scare.
    m_All_Turret_Effect_By_Skill_K = m_Room_Attacking->Get_Random_Turret(Get_Capped_Level_Skill(Skill_K));
    for (const Ref<Turret_Controller>& turret : m_All_Turret_Effect_By_Skill_K) {
        if (turret) turret->Set_Scare(true);
    }
    m_Skill_K.Start(*this, &Base_Boss::Start_CD_Skill_K);
    Check_Can_Active_Skill();
}

void Base_Boss::Start_CD_Skill_K() {
    if (m_Skill_K.Cool_Down(*this, &Base_Boss::Set_Skill_K_Is_Ready)) Stop_Using_Skill_K();
}

void Base_Boss::Stop_Using_Skill_K() {
    Release_All(m_All_Turret_Effect_By_Skill_K, [](Turret_Controller& turret) { turret.Set_Scare(false); });
}

// N: charms the room's turrets, or in a golem fight the golems. A step arms it, and that step's blow casts it.

void Base_Boss::Set_Active_Skill_N() {
    // Both flags rise together: is_Active marks N as taken, and m_Is_Play_Anim_Skill tells the
    // coming blow to cast it. Without turrets neither is set.
    if (Room_Has_Turret()) m_Skill_N.is_Active = m_Is_Play_Anim_Skill = true;
}

void Base_Boss::On_Ready_Play_Skill_N() {
    // The order matters: once the level has ended, the test stops before the exchange and the
    // arming is left untouched.
    if (Game_Controller::Get_Is_End_Level() || !std::exchange(m_Is_Play_Anim_Skill, false)) return;

    Show_Alert(Type_Alert::Vampire_Use_Skill_N);
    const Vec2 from = m_Anchors.m_Pos_Start_Skill_N->position();
    // Level 1 charms for 3 seconds, level 2 and above for 5. As with M, a level of zero would make
    // at() throw.
    const float seconds = kCharmSeconds.at(Get_Capped_Level_Skill(Skill_N) - 1);
    if (m_Is_Attacking_Golem) {
        // Golems are passed the duration along with the charm. The turrets below get none, so they
        // are kept for Stop_Using_Skill_N to release.
        For_Each_Live_Golem_In_Area(position(), [&](Golem_Controller& golem) { golem.Set_Charm(seconds, from, true); });
    } else {
        m_All_Turret_Effect_By_Skill_N = m_Room_Attacking->Get_All_Turret_In_Room();
        for (const Ref<Turret_Controller>& turret : m_All_Turret_Effect_By_Skill_N) {
            if (turret) turret->Set_Charm(from, true);
        }
    }
    // Start_For takes the length by level, so the skill runs exactly as long as the charm given to
    // the golems.
    m_Skill_N.Start_For(*this, seconds, &Base_Boss::Start_CD_Skill_N);
    Check_Can_Active_Skill();
}

void Base_Boss::Start_CD_Skill_N() {
    if (m_Skill_N.Cool_Down(*this, &Base_Boss::Set_Skill_N_Is_Ready)) Stop_Using_Skill_N();
}

void Base_Boss::Stop_Using_Skill_N() {
    Release_All(m_All_Turret_Effect_By_Skill_N,
                [this](Turret_Controller& turret) { turret.Set_Charm(position(), false); });
}

// O: the door burns for as long as this is active.

void Base_Boss::Set_Active_Skill_O() {
    // It takes the real door to burn; a temporary one does not count. Leaving here keeps O ready,
    // though the lock is already taken.
    if (!m_Room_Attacking->m_Door || m_Is_Attacking_Golem) return;
    m_Skill_O.Start(*this, &Base_Boss::Start_CD_Skill_O);
    Check_Can_Active_Skill();
}

void Base_Boss::Start_CD_Skill_O() {
    // The result of Cool_Down is not needed here, nor for B, C and P, because these skills hold no
    // list of turrets to release.
    m_Skill_O.Cool_Down(*this, &Base_Boss::Set_Skill_O_Is_Ready);
}

// P: while this is in use, each blow calls a bat instead.

void Base_Boss::Set_Active_Skill_P() {
    // As with K, a room without turrets leaves the skill ready but uses up the lock.
    if (!Room_Has_Turret()) return;
    Show_Alert(Type_Alert::Vampire_Use_Skill_P);
    m_Skill_P.Start(*this, &Base_Boss::Start_CD_Skill_P);
    Check_Can_Active_Skill();
}

void Base_Boss::Start_CD_Skill_P() {
    m_Skill_P.Cool_Down(*this, &Base_Boss::Set_Skill_P_Is_Ready);
}
