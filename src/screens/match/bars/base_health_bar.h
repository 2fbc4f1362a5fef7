// Holds the health of something that can be hurt, and shows it. The owner damages and heals through its bar, and learns
// of death and of full health through the actions that it passes, any of which may be empty.
#pragma once

#include "foundation/prelude.h"

class Base_Boss;
class Exp_Bar_UI;
class Gauge;

class Base_Health_Bar : public Component {
public:
    bool Check_Is_Full_Health() const { return m_Curr_Health == m_Max_Health; }
    float Get_Cur_Health() const { return m_Curr_Health; }
    float Get_Max_Health() const { return m_Max_Health; }
    // Every "percent" here runs from 0 to 1.
    float Get_Percent_Curr_Health() const { return Share_Of(m_Curr_Health); }
    // What would be left after that damage.
    float Get_Percent_Health_Feature(float damage) const { return Share_Of(std::max(m_Curr_Health - damage, 0.f)); }

    void Set_Percent_Curr_Health(float percent);
    void Increae_Max_Health(float new_Max_Health, bool is_Force_Full_Health);
    void Increae_Max_Health(float new_Max_Health, float percent_Health);
    // Leaves the little health at which a cross holds a door.
    void Set_Immortal();

    void Increase_Curr_Health(float percent, const Action& action_Full_Health);
    // At full health the monster is told so.
    void Increase_Curr_Health(float percent, Base_Boss& boss);
    void Increase_Curr_Health(float percent, const Action& action_Increase_Done, const Action& action_Full_Health);
    void Increase_Curr_Health_By_Number(float number_HP, const Action& action_Full_Health);
    virtual void Take_Damage(float damage, const Action& action_Died, const Action& action_Take_Damage_Done);
    virtual void Update_State_Die(bool is_Force_Die);

    // Only a living bar that hides itself at full health heeds this.
    void Set_Show_Progress(bool is_Show);
    void Set_Force_Show_Progress(bool is_Show);
    // The level label, which goes when the bar is emptied.
    void Set_Obj_Level(Ref<Object> label) { m_Obj_Level = label; }
    // A door's bar has none.
    Ref<Exp_Bar_UI> Get_Exp_Bar() const { return m_Exp_Bar; }

protected:
    Base_Health_Bar() = default;

    bool Is_Auto_Hiding() const { return m_Is_Auto_Hide_Health_Bar && !m_Is_Die; }
    void Hide_Level();

    Ref<Gauge> m_Progress_Health;
    Ref<Exp_Bar_UI> m_Exp_Bar;
    bool m_Is_Auto_Hide_Health_Bar = true;
    bool m_Is_Die = false;

private:
    float Share_Of(float health) const { return m_Max_Health > 0 ? health / m_Max_Health : 0; }
    void Heal(float amount, const Action& action_Increase_Done, const Action& action_Full_Health);
    void Update_Progress();

    Ref<Object> m_Obj_Level;
    float m_Max_Health = 0;
    float m_Curr_Health = 0;
};
