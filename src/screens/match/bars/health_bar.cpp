/*
 * Puts a shield in front of the health. While the shield has points left, a hit wears it down and
 * leaves the health alone unless it breaks the shield; once it is at zero, hits go straight to the
 * base bar.
 */
#include "screens/match/bars/health_bar.h"

#include "screens/match/bars/gauge.h"

void Health_Bar::Take_Damage(float damage, const Action& action_Died, const Action& action_Take_Damage_Done) {
    if (m_Curr_Health_Fake <= 0) {
        Set_Show_Progress_Fake(false);
        Base_Health_Bar::Take_Damage(damage, action_Died, action_Take_Damage_Done);
        return;
    }

    m_Curr_Health_Fake = std::max(m_Curr_Health_Fake - damage, 0.f);
    if (m_Curr_Health_Fake == 0) {
        Hide_Level();
        if (action_Died) Base_Health_Bar::Take_Damage(damage, action_Died, action_Take_Damage_Done);
    } else if (action_Take_Damage_Done) {
        action_Take_Damage_Done();
    }
    Update_Progress_Fake();
}

void Health_Bar::Set_Show_Progress_Fake(bool is_Show) {
    if (Is_Auto_Hiding()) Set_Force_Show_Progress_Fake(is_Show);
}

void Health_Bar::Set_Force_Show_Progress_Fake(bool is_Show) {
    m_Progress_Health_Fake->set_enabled(is_Show);
}

void Health_Bar::Set_Is_Full_Health_Skill_Safeguard() {
    m_Curr_Health_Fake = m_Max_Health_Fake = Get_Max_Health();
    m_Progress_Health_Fake->Set_Fill(1);
}

// With both values at zero the next hit reaches the health, and hides the shield's gauge if the
// bar is auto-hiding.
void Health_Bar::Set_Is_Health_After_Time_Skill_Safeguard() {
    m_Curr_Health_Fake = m_Max_Health_Fake = 0;
}

void Health_Bar::Update_Progress_Fake() {
    // A dead bar keeps its shield gauge as it was.
    if (m_Is_Die) return;
    if (m_Max_Health_Fake > 0) m_Progress_Health_Fake->Set_Fill(m_Curr_Health_Fake / m_Max_Health_Fake);
    Set_Show_Progress_Fake(m_Curr_Health_Fake < m_Max_Health_Fake);
}
