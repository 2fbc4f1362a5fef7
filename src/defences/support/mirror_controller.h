// May turn a monster's skill back on it as a stun, and then needs time to recover.
#pragma once

#include "defences/devices/base_turret.h"

class Cooldown_Dial;

class Mirror_Controller : public Base_Turret {
public:
    static Mirror_Controller& Build(Object& object);

    void Set_Room_Controller(Ref<Room_Controller> room_Controller) override;
    // Whether it reflects this time: each call draws anew.
    bool Get_Is_Ready();
    void Set_Is_Ready(bool is_Ready_Trap_Boss);
    float Get_Time_Stun() const { return kStunSeconds; }
    void Reset_Status_Trap() { Set_Is_Ready(true); }

private:
    static constexpr float kStunSeconds = 3;

    void Before_Remove_Item() override;

    Ref<SpriteRenderer> m_Picture;
    Ref<Particles> m_Effect_Mirror;
    Ref<Cooldown_Dial> m_Dial;
    bool m_Is_Ready_Stun_Boss = true;
};
