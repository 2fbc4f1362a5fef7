// May snap shut on a monster at the door and stun it, and then needs time to be set again.
#pragma once

#include "defences/defence_numbers.h"
#include "defences/devices/base_turret.h"

class Trap_Controller : public Base_Turret {
public:
    static Trap_Controller& Build(Object& object);

    void Set_Room_Controller(Ref<Room_Controller> room_Controller) override;
    // Whether it springs this time: each call draws anew.
    bool Get_Is_Ready() const;
    void Set_Is_Ready(bool is_Ready_Trap_Boss);
    float Get_Time_Stun() const { return defence_numbers().trap.m_Time_Stun_Boss; }
    void Reset_Status_Trap() { Set_Is_Ready(true); }

private:
    void Before_Remove_Item() override;

    Ref<SpriteRenderer> m_Picture;
    bool m_Is_Ready_Trap_Boss = true;
};
