// What interrupts a monster: stuns, whose five causes may overlap, and the retreat to a healing point.
#include "foundation/data/content.h"
#include "foundation/effects.h"
#include "match/data_prefap_in_game.h"
#include "match/game/game_controller.h"
#include "match/models/anim_day_leo.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"
#include "monsters/boss_attack_golem.h"
#include "monsters/boss_movement.h"
#include "screens/match/bars/health_bar_ui.h"

namespace {

// Until this delay is over the trap is only announced: m_Is_Stun_By_Trap is set, but the monster
// still moves.
constexpr float kTrapDelay = 0.0125f;
constexpr float kVampireHunterStun = 5;
constexpr float kEilifShareOfHealth = 0.1f;

// Compared strictly with Get_Percent_Health: at 0.2 a monster fights on, at 0.19 it leaves.
constexpr float kRetreatBelow = 0.2f;
constexpr float kHealShare = 0.25f;
constexpr float kHealInterval = 1;

}  // namespace

// Causes

void Base_Boss::Listen_To_Stun_Channels() {
    Match_Channels& channels = match_channels();
    channels.m_Live_Data_Item_SP_Stun.Listen(*this, &Base_Boss::Listener_Live_Data_Item_SP_Stun);
    // A monster that appears among the vines is held by them, but not hurt.
    channels.m_Live_Data_Skill_2_Eilif.OnValueChanged.connect(*this, &Base_Boss::Listener_Live_Data_Skill_2_Eilif);
    // The present value goes through the check and not the listener, because the listener also
    // takes a tenth of the health.
    Check_Active_Stun_By_Skill_2_Eilif();
    channels.m_Live_Data_Skill_2_Safeguard.Listen(*this, &Base_Boss::Listener_Live_Data_Skill_2_Safeguard);
}

void Base_Boss::Check_Active_Stun_By_Item_SP() {
    Follow_Stun_Channel(match_channels().m_Live_Data_Item_SP_Stun.Value(), m_Is_Stun_By_Item_SP,
                        &Base_Boss::Reset_Status_Effect_Stun_By_Item_SP);
}

// A rise of the channel hurts and then stuns; a fall goes straight to the check, which ends the
// stun. Follow_Stun_Channel tests m_Is_Live again, so a monster that the damage leaves dead is not
// stunned afterwards.
void Base_Boss::Listener_Live_Data_Skill_2_Eilif() {
    if (m_Is_Live && match_channels().m_Live_Data_Skill_2_Eilif.Value()) {
        My_Utils::Play_Pref_Effect(content().effects.m_Pref_Effect_Holy_Water, *m_Anchors.m_Pos_Holy_Water);
        Take_Damage_Percent(kEilifShareOfHealth);
    }
    Check_Active_Stun_By_Skill_2_Eilif();
}

void Base_Boss::Check_Active_Stun_By_Skill_2_Eilif() {
    Follow_Stun_Channel(match_channels().m_Live_Data_Skill_2_Eilif.Value(), m_Is_Stun_By_Eilif,
                        &Base_Boss::Reset_Status_Effect_Stun_By_Skill_2_Eilif);
}

void Base_Boss::Check_Active_Stun_By_Skill_2_Safeguard() {
    Follow_Stun_Channel(match_channels().m_Live_Data_Skill_2_Safeguard.Value(), m_Is_Stun_By_Safeguard,
                        &Base_Boss::Reset_Status_Effect_Stun_By_Skill_2_Safeguard);
}

// Turns a channel's value into one cause of stun. `cause` must be the flag that `end` clears, or
// switching the channel off would leave the monster held. A dead monster keeps its flags as they
// were.
void Base_Boss::Follow_Stun_Channel(bool is_On, bool& cause, void (Base_Boss::*end)()) {
    if (!m_Is_Live) return;
    if (is_On) {
        cause = true;
        Set_Stun_Boss();
    } else {
        (this->*end)();
    }
}

// The room answers with the length of the stun, and zero or less means that no trap caught the
// monster. True means that a stun is on its way, not that it has begun.
bool Base_Boss::Check_Stun_By_Trap() {
    if (!m_Is_Live || !m_Room_Attacking) return false;
    const float seconds = m_Room_Attacking->Check_Is_Stun_By_Trap();
    if (seconds <= 0) return false;

    // Trap and mirror share this one duration, and the later of the two overwrites it.
    m_Time_Stun = seconds;
    // Raised before the delay, so that another cause ending in the meantime finds the trap in
    // Check_Is_Not_Stunning and does not release the monster.
    m_Is_Stun_By_Trap = true;
    // Two traps within the delay lead to one stun, timed by the second.
    cancel_calls("Set_Stun_Boss");
    call_later("Set_Stun_Boss", kTrapDelay, [this] { Set_Stun_Boss(); });
    return true;
}

void Base_Boss::Set_Stun_By_Skill_2_Vampire_Hunter() {
    if (m_Is_Live) Stun_By_Mirror(kVampireHunterStun);
}

void Base_Boss::Stun_By_Mirror(float seconds) {
    m_Time_Stun = seconds;
    m_Is_Stun_By_Mirror = true;
    // A trap's delayed call is dropped because the direct call below does its work too:
    // Set_Stun_Boss looks at all the flags. If a trap is holding the monster, its timer restarts
    // with the mirror's seconds, so a mirror stun of 5 makes both run for 5.
    cancel_calls("Set_Stun_Boss");
    Set_Stun_Boss();
    // Under a trap or Safeguard's stun the mirror shows no effect, but it must end, or the monster never moves again.
    Schedule_General_Stun_End();
}

// Stunning and releasing

void Base_Boss::Set_Stun_Boss() {
    if (Game_Controller::Get_Is_End_Level() || !m_Is_Live) return;
    m_Is_Stun = true;
    Halt();

    const Data_Effect& effects = content().effects;
    // The effects of Item_SP and Eilif have holders of their own and show beside any other. Trap,
    // Safeguard and the general stun exclude one another below, in that order of rank.
    if (m_Is_Stun_By_Item_SP) Show_Stun_Effect(*m_Anchors.m_Pos_Stun_By_Item_SP, effects.m_Pref_Effect_Stun_By_Item_SP);
    if (m_Is_Stun_By_Eilif) {
        m_Anchors.Remove_All_Effect_Stun_By_Eilif();
        spawn(Data_Prefap_In_Game::Get_Pref_Day_Leo_Boss(), m_Anchors.m_Pos_Stun_By_Skill_2_Eilif).Play_Anim();
    }

    if (m_Is_Stun_By_Trap) {
        // A summoned monster gets no trap effect, but is held for just as long.
        if (!Is_Summoned()) Show_Stun_Effect(*m_Anchors.m_Pos_Trap, effects.m_Pref_Effect_Trap);
        cancel_calls("Reset_Status_Effect_Stun_By_Trap");
        call_later("Reset_Status_Effect_Stun_By_Trap", m_Time_Stun, [this] { Reset_Status_Effect_Stun_By_Trap(); });
    } else if (m_Is_Stun_By_Safeguard) {
        // No timer here: this stun lasts until its channel goes off or another cause releases the
        // monster.
        Show_Stun_Effect(*m_Anchors.m_Pos_Stun_By_Skill_2_Safeguard, effects.m_Pref_Effect_Stun_By_Safeguard);
    } else {
        // Also reached when only Item_SP or Eilif holds the monster. The timer then runs for
        // whatever m_Time_Stun was last set to, and its end takes away the general effect and the
        // mirror's flag, while the channel's own flag keeps the monster still.
        Show_Stun_Effect(*m_Anchors.m_Pos_Stun, effects.m_Pref_Effect_Stun);
        Schedule_General_Stun_End();
    }
}

// On the side that the monster faces, where its head is.
void Base_Boss::Show_Stun_Effect(Object& holder, std::string_view effect) {
    const float side = Get_Curr_Direction() == Type_Direction::Right ? 1 : -1;
    // copysign keeps the distance and replaces the sign, so repeated calls never flip the holder
    // back: 0.12 becomes -0.12 for a monster facing left and stays so until it turns.
    holder.set_local_position({std::copysign(holder.local_position().x, side), holder.local_position().y});
    holder.destroy_children();
    My_Utils::Play_Pref_Effect_No_Destroy(effect, holder);
}

void Base_Boss::Schedule_General_Stun_End() {
    // Stun_By_Mirror can get here twice in a row, once through Set_Stun_Boss; cancelling first
    // leaves a single timer.
    cancel_calls("Reset_Status_All_Effect_Stun");
    call_later("Reset_Status_All_Effect_Stun", m_Time_Stun, [this] { Reset_Status_All_Effect_Stun(); });
}

void Base_Boss::Reset_Status_All_Effect_Stun() {
    m_Anchors.Remove_All_Effect_Stun();
    End_Stun_Cause(m_Is_Stun_By_Mirror);
}

void Base_Boss::Reset_Status_Effect_Stun_By_Trap() {
    m_Anchors.Remove_All_Effect_Stun_By_Trap();
    End_Stun_Cause(m_Is_Stun_By_Trap);
}

void Base_Boss::Reset_Status_Effect_Stun_By_Item_SP() {
    m_Anchors.Remove_All_Effect_Stun_By_Item_SP();
    End_Stun_Cause(m_Is_Stun_By_Item_SP);
}

void Base_Boss::Reset_Status_Effect_Stun_By_Skill_2_Eilif() {
    m_Anchors.Remove_All_Effect_Stun_By_Eilif();
    End_Stun_Cause(m_Is_Stun_By_Eilif);
}

void Base_Boss::Reset_Status_Effect_Stun_By_Skill_2_Safeguard() {
    m_Anchors.Remove_All_Effect_Stun_By_Safeguard();
    End_Stun_Cause(m_Is_Stun_By_Safeguard);
}

// The flag must fall before the check, or the last cause would count itself and never release the
// monster. With trap and mirror both set, the end of the mirror leaves the trap's flag up, and
// only the end of the trap calls Reset_Status_Stun.
void Base_Boss::End_Stun_Cause(bool& cause) {
    cause = false;
    if (Check_Is_Not_Stunning()) Reset_Status_Stun();
}

// Safeguard's stun is left out on purpose: the end of any other frees the monster from that too.
bool Base_Boss::Check_Is_Not_Stunning() const {
    return !m_Is_Stun_By_Trap && !m_Is_Stun_By_Mirror && !m_Is_Stun_By_Item_SP && !m_Is_Stun_By_Eilif;
}

void Base_Boss::Reset_Status_Stun() {
    // A timer may run out after death or the end of the level; the cause is cleared by then, but
    // nothing starts moving again.
    if (Game_Controller::Get_Is_End_Level() || !m_Is_Live) return;
    // Clears every holder, since a stun by Safeguard may still be showing when another cause
    // releases the monster.
    m_Anchors.Remove_Effects_Of_Every_Stun();
    m_Boss_Movement->Continue_Move();
    m_Is_Stun = false;
    if (is_Attacking_Player || m_Is_Attacking_Golem) {
        Reset_Status_Ready_Anim_Attack();
        Start_Attack();
    }
}

void Base_Boss::Halt() {
    m_Boss_Movement->Stop_Move();
    Play_Animation(Type_Animation::Idle);
}

// Retreat

void Base_Boss::Check_Health_To_Move_To_Health_Point() {
    if (Game_Controller::Get_Is_End_Level()) return;
    // Comes before the guards below, so holy water is looked for even while the monster is stunned
    // or already retreating.
    if (!m_Is_Attacking_Golem) Check_Player_Has_Holy_Water();
    if (!m_Is_Live || m_Is_Moving_To_Health_Point || m_Is_Stun) return;
    if (Get_Percent_Health() >= kRetreatBelow || Is_Challenge()) return;

    // Each bat judges by its own health and flags, so one at half health stays when its parent
    // leaves.
    For_Each_Summon(&Base_Boss::Check_Health_To_Move_To_Health_Point);
    Break_Off_Attack();
    Show_Health_Bar();
    // Set before the move, because Start_Restore_Health repeats only while this is true; unset on
    // arrival, the monster would heal once and stop.
    m_Is_Moving_To_Health_Point = true;
    m_Boss_Movement->Move_To_Health_Point([this] {
        Play_Animation(Type_Animation::Idle);
        For_Each_Summon([](Base_Boss& bat) { bat.Play_Animation(Type_Animation::Idle); });
        Start_Restore_Health();
    });
}

void Base_Boss::Break_Off_Attack() {
    // Without the delay, so the golem sensor is unlocked at once.
    m_Boss_Attack_Golem->Stop_Attack_Golem(false);
    m_Anchors.Remove_All_Effect_Stun_By_Trap();
    m_Anchors.Remove_All_Effect_Stun();
    // Only a monster that has hurt the room since it last healed can be caught by a trap on its
    // way out. The stun waits for kTrapDelay, so it falls on a retreat already under way, which
    // Reset_Status_Stun later continues.
    if (m_Is_Take_Damaged_To_Room && m_Room_Attacking && m_Room_Attacking->m_Bed) Check_Stun_By_Trap();
    Set_Stop_Attacking_Player();
    Cancle_Start_Move_To_Door();
    Set_Active_Collider_Detect_Target(false);
    Play_Animation(Type_Animation::Run);
}

// One tick of healing, which schedules the next. It runs first on arrival and goes on until
// Restore_Full_Health lowers m_Is_Moving_To_Health_Point.
void Base_Boss::Start_Restore_Health() {
    m_Is_Take_Damaged_To_Room = false;
    m_Is_Receive_Damage_By_Holy_Water = false;
    m_Health_Bar_UI->Increase_Curr_Health(kHealShare, *this);
    cancel_calls("Start_Restore_Health");
    // Read after the increase, so if that has already led to Restore_Full_Health, no further tick
    // is scheduled.
    if (m_Is_Moving_To_Health_Point) {
        call_later("Start_Restore_Health", kHealInterval, [this] { Start_Restore_Health(); });
    }
}

void Base_Boss::Restore_Full_Health() {
    m_Is_Attacking_Player = false;
    m_Is_Moving_To_Health_Point = false;
    m_Moving_From_Health_Point = true;
    Start_Move_To_Door();
    m_Boss_Attack_Golem->Reset_Lock_Golem();
}
