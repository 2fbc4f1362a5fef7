// The thin bar under a monster's or a golem's health that fills on the way to its next level.
#pragma once

#include "foundation/prelude.h"

class Gauge;

class Exp_Bar_UI : public Component {
public:
    explicit Exp_Bar_UI(Gauge& progress);

    void Set_New_Level(float max_Exp);
    void Set_Exp(float exp);
    void Set_Show_Bar(bool is_Show);
    // For those who never gain a level.
    void Set_Force_Hide();

private:
    Ref<Gauge> m_Progress;
    float m_Max_Exp = 0;
    bool m_Is_Force_Hide = false;
};
