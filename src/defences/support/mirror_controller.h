// May turn a monster's skill back on it as a stun, and then needs time to recover.
#pragma once

#include "defences/defence_numbers.h"
#include "defences/devices/base_turret.h"

class Cooldown_Dial;

class Mirror_Controller : public Base_Turret {
public:
    static Mirror_Controller& Build(Object& object);

    void Set_Room_Controller(Ref<Room_Controller> room_Controller) override;
    // Whether it reflects this time: each call draws anew.
    bool Get_Is_Ready();
    void Set_Is_Ready(bool is_Ready_Trap_Boss);
    float Get_Time_Stun() const { return defence_numbers().mirror.m_Time_Stun_Boss; }
    void Reset_Status_Trap() { Set_Is_Ready(true); }

private:
    void Before_Remove_Item() override;
    void Check_Data_Perk();

    Ref<SpriteRenderer> m_Picture;
    Ref<Particles> m_Effect_Mirror;
    Ref<Cooldown_Dial> m_Dial;
    int m_Ratio_Stun = 0;  // it reflects on a roll of 1 to 98 below this
    bool m_Is_Ready_Stun_Boss = true;
};
