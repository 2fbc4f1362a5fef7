// The thin bar under a monster's or a golem's health that fills on the way to its next level.
#pragma once

#include "foundation/prelude.h"

class Gauge;

class Exp_Bar : public Component {
public:
    explicit Exp_Bar(Gauge& progress);

    void Set_New_Level(float max_Exp);
    void Set_Exp(float exp);
    void Set_Show_Bar(bool is_Show);

protected:
    bool m_Is_Force_Hide = false;

private:
    Ref<Gauge> m_Progress;
    float m_Max_Exp = 0;
};

// The one on the bars' canvas, where minions have it too.
class Exp_Bar_UI final : public Exp_Bar {
public:
    using Exp_Bar::Exp_Bar;

    // For those who never gain a level.
    void Set_Force_Hide();
};
