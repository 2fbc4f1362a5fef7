// An empty tile of a room. Its owner taps it to build.
#pragma once

#include "defences/devices/base_turret_can_upgrade.h"

class Ground_Controller : public Base_Turret_Can_Upgrade {
public:
    static Ground_Controller& Build(Object& object);

    // A tile does not follow its owner's purse, so it shows its slot as soon as it starts.
    void on_start() override;
    void Set_Room_Controller(Ref<Room_Controller> room_Controller) override;
    void On_Turret_Click() override;
    void Data_Coin_Energy_Change() override;
    void Remove_Ground_In_Room() override;

    // The tutorial's hand and glow.
    void Show_Tut_4();
    void Remove_Tut();

private:
    void Add_Listener() override;
    void Before_Remove_Item() override { Remove_Ground_In_Room(); }
};
