// Starts a fight with the golem of the room that the monster attacks, when no door stands between them.
#pragma once

#include "monsters/sensors/boss_sensor.h"

class Collider_Detect_Golem : public Boss_Sensor {
public:
    explicit Collider_Detect_Golem(Base_Boss& boss);

    void Lock_Detect_Golem() { Set_Locked(true); }
    void Reset_Lock_Golem() { Set_Locked(false); }

private:
    void On_Contact(Object& other) override;
};
