// A door's health bar. It has a second layer, the shield that Safeguard's skill puts up.
#pragma once

#include "screens/match/bars/base_health_bar.h"

class Health_Bar : public Base_Health_Bar {
public:
    // On the map, a little narrower than a tile and centred on `object`.
    static Health_Bar& Build(Object& object);

    // The hit that breaks the shield is also dealt to the health, in full.
    void Take_Damage(float damage, const Action& action_Died, const Action& action_Take_Damage_Done) override;

    void Set_Show_Progress_Fake(bool is_Show);
    void Set_Force_Show_Progress_Fake(bool is_Show);
    void Set_Is_Full_Health_Skill_Safeguard();
    void Set_Is_Health_After_Time_Skill_Safeguard();
    float Get_Cur_Health_Fake() const { return m_Curr_Health_Fake; }

private:
    void Update_Progress_Fake();

    Ref<Gauge> m_Progress_Health_Fake;
    float m_Max_Health_Fake = 0;
    float m_Curr_Health_Fake = 0;
};
