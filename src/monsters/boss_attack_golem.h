// A monster's fight with a golem: it walks to the room's fighting point, waits for the golem to stand, and keeps its
// attack loop going until the golem falls or the monster is called away.
#pragma once

#include "foundation/prelude.h"

class Base_Boss;
class Collider_Detect_Golem;
class Golem_Controller;

class Boss_Attack_Golem : public Component {
public:
    // Adds the sensor that starts a fight.
    static Boss_Attack_Golem& Build(Base_Boss& boss);

    void Move_And_Attack_Golem(Golem_Controller& golem);
    void Loop_Update();
    void Take_Damage_To_Golem(float damage) { Take_Damage_To_Golem_Of_ADC(damage, m_Curr_Golem_Attacking); }
    // A bullet strikes the room's golem whether or not a fight is on.
    void Take_Damage_To_Golem_Of_ADC(float damage, Ref<Golem_Controller> golemController);
    // With the delay, the monster overlooks golems for a second more.
    void Stop_Attack_Golem(bool is_Delay_Active_Collider);
    bool Get_Is_Delay_Active_Collider() const { return m_Is_Delay_Active_Collider; }
    void Reset_Lock_Golem();
    bool CheckStun() const;
    Ref<Golem_Controller> Get_Curr_Golem() const { return m_Curr_Golem_Attacking; }

private:
    void Take_Position();
    void End_Attack_Golem();

    Ref<Base_Boss> m_Base_Boss;
    Ref<Collider_Detect_Golem> m_Collider_Detect_Golem;
    Ref<Golem_Controller> m_Curr_Golem_Attacking;
    bool m_Is_Start_Attack_Golem = false;     // a fight is on
    bool m_Is_Attacking_Golem = false;        // the monster is in position
    bool m_Is_Start_Attacking_Golem = false;  // so is the golem
    bool m_Is_Delay_Active_Collider = false;
    Tween m_Tween_Delay_Attack_Golem_Golem;
};
