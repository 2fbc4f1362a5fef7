/*
 * Keeps a current and a maximum health and shows their ratio on a gauge. The Increase_Curr_Health
 * forms all end in Heal, which caps at the maximum, and Take_Damage stops at zero. Both run the
 * caller's action before they redraw, so an action that changes the health is reflected at once.
 * After Update_State_Die the numbers can still change, but Update_Progress no longer draws them.
 */
#include "screens/match/bars/base_health_bar.h"

#include "monsters/base_boss.h"
#include "screens/match/bars/exp_bar.h"
#include "screens/match/bars/gauge.h"

namespace {

constexpr float kImmortalShare = 0.3f;

}  // namespace

void Base_Health_Bar::Set_Percent_Curr_Health(float percent) {
    // The percent is a share of one, not of a hundred: 0.3 of a maximum of 200 gives 60.
    m_Curr_Health = m_Max_Health * percent;
    Update_Progress();
}

void Base_Health_Bar::Increae_Max_Health(float new_Max_Health, bool is_Force_Full_Health) {
    m_Max_Health = new_Max_Health;
    // Without the refill the current health stays as it was, so 50 of 100 becomes 50 of 200 and
    // the gauge drops to a quarter.
    if (is_Force_Full_Health) m_Curr_Health = m_Max_Health;
    Update_Progress();
}

void Base_Health_Bar::Increae_Max_Health(float new_Max_Health, float percent_Health) {
    // The new maximum must be in place first, because the share is taken from it.
    m_Max_Health = new_Max_Health;
    Set_Percent_Curr_Health(percent_Health);
}

void Base_Health_Bar::Set_Immortal() {
    Set_Percent_Curr_Health(kImmortalShare);
}

void Base_Health_Bar::Increase_Curr_Health(float percent, const Action& action_Full_Health) {
    Heal(m_Max_Health * percent, {}, action_Full_Health);
}

void Base_Health_Bar::Increase_Curr_Health(float percent, Base_Boss& boss) {
    // The boss is captured by reference, which holds because Heal runs the action before it
    // returns and does not keep it.
    Heal(m_Max_Health * percent, {}, [&boss] { boss.Restore_Full_Health(); });
}

void Base_Health_Bar::Increase_Curr_Health(float percent, const Action& action_Increase_Done,
                                           const Action& action_Full_Health) {
    Heal(m_Max_Health * percent, action_Increase_Done, action_Full_Health);
}

void Base_Health_Bar::Increase_Curr_Health_By_Number(float number_HP, const Action& action_Full_Health) {
    Heal(number_HP, {}, action_Full_Health);
}

void Base_Health_Bar::Heal(float amount, const Action& action_Increase_Done, const Action& action_Full_Health) {
    m_Curr_Health = std::min(m_Curr_Health + amount, m_Max_Health);
    // One of the two actions is chosen, and an empty one is skipped. At 90 of 100, a heal of 25
    // stops at 100 and picks the full-health action.
    if (const Action& outcome = Check_Is_Full_Health() ? action_Full_Health : action_Increase_Done) outcome();
    Update_Progress();
}

void Base_Health_Bar::Take_Damage(float damage, const Action& action_Died, const Action& action_Take_Damage_Done) {
    m_Curr_Health = std::max(m_Curr_Health - damage, 0.f);
    // The exact comparison works because the floor yields 0 itself whenever the damage reaches or
    // passes what is left.
    if (m_Curr_Health == 0) {
        Set_Force_Show_Progress(false);
        Hide_Level();
        // If this action marks the bar dead through Update_State_Die, the redraw below is skipped
        // and an auto-hiding bar is not brought back.
        if (action_Died) action_Died();
    } else if (action_Take_Damage_Done) {
        action_Take_Damage_Done();
    }
    Update_Progress();
}

void Base_Health_Bar::Update_State_Die(bool is_Force_Die) {
    // The gauge is emptied directly, since Update_Progress draws nothing once the flag is set.
    m_Progress_Health->Set_Fill(0);
    if (is_Force_Die) {
        Set_Force_Show_Progress(false);
        Hide_Level();
    }
    m_Is_Die = true;
}

void Base_Health_Bar::Set_Show_Progress(bool is_Show) {
    // Bars that do not hide themselves ignore this call; Set_Force_Show_Progress is the way to
    // switch those.
    if (Is_Auto_Hiding()) Set_Force_Show_Progress(is_Show);
}

void Base_Health_Bar::Set_Force_Show_Progress(bool is_Show) {
    m_Progress_Health->set_enabled(is_Show);
    // The door's bar is built without an experience bar, so this may be null.
    if (m_Exp_Bar) m_Exp_Bar->Set_Show_Bar(is_Show);
}

void Base_Health_Bar::Hide_Level() {
    if (m_Obj_Level) m_Obj_Level->set_active(false);
}

void Base_Health_Bar::Update_Progress() {
    if (m_Is_Die) return;
    m_Progress_Health->Set_Fill(Get_Percent_Curr_Health());
    // An auto-hiding bar shows only while some health is missing.
    Set_Show_Progress(m_Curr_Health < m_Max_Health);
}
