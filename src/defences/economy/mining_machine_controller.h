// Digs up a lump of gold every ten seconds: many times the bed's income at dusk, and less with each minute of the
// night.
#pragma once

#include "defences/devices/base_turret.h"

class Collect_Popup;

class Mining_Machine_Controller : public Base_Turret {
public:
    static Mining_Machine_Controller& Build(Object& object);

    // There is nothing to upgrade or sell.
    void On_Turret_Click() override {}

private:
    void Add_Listener() override;
    void Start_Turn_On_Machine();
    void Play_Anim_Machine_Collect();
    void Pay_Out();
    int Get_Coin_Minner() const;
    void On_Live_Data_Bed_Die_Change();
    void Stop_Active_Machine();

    Ref<Object> m_Bar, m_Progress_Machine;
    Ref<Collect_Popup> m_Anim_Collect;
    Ref<Particles> m_Effect_Coin_Machine;
    Tween m_Tween_Progress, m_Tween_Scale;
};
