// A mine of any of the four metals. It hands gold to the room's bed every second.
#pragma once

#include "defences/devices/base_turret.h"

class Collect_Popup;

class Mine_Controller : public Base_Turret {
public:
    static Mine_Controller& Build(Object& object, Type_Turret kind, std::string_view picture);

private:
    void Add_Listener() override;
    void Update_Model_Price() override;
    void Play_Anim_Collect();
    void Increase_Coin_In_Background();

    Ref<Collect_Popup> m_Anim_Collect;
    int m_Coin_Increase = 0;
};
