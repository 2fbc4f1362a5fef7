// Armed while the monster goes for a bed: it stops at each device in its way, strikes it and destroys it. Doors are
// only struck for show.
#pragma once

#include "monsters/sensors/boss_sensor.h"

class Base_Turret;

class Collider_Boss_Detect_Turret : public Boss_Sensor {
public:
    explicit Collider_Boss_Detect_Turret(Base_Boss& boss);

    // Either way it drops a blow that is under way.
    void Set_Detect_Turret(bool is_Detect_Turret);
    bool Is_Armed() const { return object().active_self(); }

private:
    void On_Contact(Object& other) override;

    void Loop_Check_Stun(float delay);
    void On_Ready_Kill();
    void Loop_Check_Null_Turret_Attacking();
    void Continue_Move();

    Ref<Base_Turret> m_Turret_Attacking;
    Ref<Base_Turret> m_Door_Struck;  // so that it strikes it only once
};
