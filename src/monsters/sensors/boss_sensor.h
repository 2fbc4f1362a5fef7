// Base of a monster's sensors: a circle on a child object that reports what enters it, unless it is locked.
#pragma once

#include "foundation/prelude.h"

class Base_Boss;

class Boss_Sensor : public Component {
public:
    Boss_Sensor(Base_Boss& boss, float radius, engine::LayerMask detects);

protected:
    void on_create() override;

    // Unlocking makes it meet afresh whatever it is touching.
    void Set_Locked(bool is_Locked);
    // Not called once the night has ended.
    virtual void On_Contact(Object& other) = 0;

    Ref<Base_Boss> m_Base_Boss;

private:
    Ref<Collider> m_Collider;
    float m_Radius;
    engine::LayerMask m_Detects;
};
