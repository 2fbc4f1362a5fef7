// The health and experience bars of a monster or a golem. They hide at full health only in a challenge. The owner makes
// them under Health_Bar_Canvas, moves them with `set_position` to a point of the map, and destroys them.
#pragma once

#include "screens/match/bars/base_health_bar.h"

class Health_Bar_UI : public Base_Health_Bar {
public:
    static Health_Bar_UI& Build(Object& object);
    // Narrower and without experience, for minions.
    static Health_Bar_UI& Build_Small(Object& object);
    static Health_Bar_UI& Build_Golem(Object& object);
    // The pill for "Lv 3". Given the same position as a monster's or a golem's bar, it sits at the bar's left end.
    static Label& Build_Level_Label(Object& object);

    void Update_State_Die(bool is_Force_Die) override;

private:
    static Health_Bar_UI& Build_Bars(Object& object, Vec2 size, float x, Color color);

    bool m_Is_Monster = true;
};
