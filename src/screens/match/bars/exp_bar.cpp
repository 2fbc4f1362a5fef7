/*
 * Turns experience into a gauge's fill, as a share of the level's maximum, or zero while no
 * maximum is set.
 */
#include "screens/match/bars/exp_bar.h"

#include "screens/match/bars/gauge.h"

Exp_Bar::Exp_Bar(Gauge& progress) : m_Progress(progress) {
    progress.Set_Has_Trail(false);
    progress.Set_Fill(0);
}

void Exp_Bar::Set_New_Level(float max_Exp) {
    m_Max_Exp = max_Exp;
    Set_Exp(0);
}

void Exp_Bar::Set_Exp(float exp) {
    m_Progress->Set_Fill(m_Max_Exp > 0 ? exp / m_Max_Exp : 0);
}

void Exp_Bar::Set_Show_Bar(bool is_Show) {
    m_Progress->set_enabled(is_Show && !m_Is_Force_Hide);
}

// Lasting: a later Set_Show_Bar(true) cannot bring the bar back.
void Exp_Bar_UI::Set_Force_Hide() {
    m_Is_Force_Hide = true;
    Set_Show_Bar(false);
}
