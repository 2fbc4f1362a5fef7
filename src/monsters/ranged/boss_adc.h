// What makes a monster ranged: each blow of its figure fires a bullet at the room's golem, its door or its bed.
#pragma once

#include "foundation/prelude.h"

class Base_Boss;
class Look_At_Target;
class Room_Controller;

class Boss_ADC : public Component {
public:
    // Adds the part that aims. The weapon that is seen belongs to the figure.
    static Boss_ADC& Build(Base_Boss& boss);

    void Fight_Bullet();
    // Fires at once if `target` is within range, at whatever then stands in the monster's way.
    void Update_New_Target(Object& target);

private:
    void on_enable() override { Add_Listener(); }
    void on_disable() override;

    void Add_Listener();
    void Set_Room_Controller();
    bool Has_Work();
    bool Is_Idle_In_Room_Seen() const;
    void Update_Detect_Target();
    void Aim_At(Ref<Object> target);
    Object& Choose_Target() const;
    void Spawn_Bullet();
    static void Play_Sound_Shoot();

    Ref<Base_Boss> base_Boss;
    Ref<Room_Controller> m_Room_Controller;
    Ref<Look_At_Target> m_Look_At_Target;
    Ref<Object> m_Target;
    float m_Range = 5;
};
