// Looks out, for a moment in every second, for a character that is outside the rooms, and sends the monster after it.
#pragma once

#include "monsters/sensors/boss_sensor.h"

class Collider_Detect_Character : public Boss_Sensor {
public:
    explicit Collider_Detect_Character(Base_Boss& boss);

    void Reset_Lock_Character() { Set_Locked(false); }

private:
    void on_start() override { Start_Cycle(); }
    void On_Contact(Object& other) override;

    void Start_Cycle();
};
