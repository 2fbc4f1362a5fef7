// Makes power, which it hands to the room's bed every second.
#pragma once

#include "defences/devices/base_turret_can_upgrade.h"

class Collect_Popup;

class Energy_Tower_Controller : public Base_Turret_Can_Upgrade {
public:
    static Energy_Tower_Controller& Build(Object& object);

    void Set_Room_Controller(Ref<Room_Controller> room_Controller) override;
    int Get_Data_Energy_With_Perk() const { return m_Energy_Increase + (m_Is_Unlock_Skill_9 ? 1 : 0); }

private:
    void Add_Listener() override;
    void Update_Model_Price() override;
    void Update_Model_By_Level() override;
    void Before_Remove_Item() override;
    void Update_Smoke();
    void Play_Anim_Collect();
    void Increase_Coin_In_Background();

    Ref<SpriteRenderer> m_Model_Icon;
    Ref<Rig> m_Anim_Spine;  // the rotor of the first two levels
    Ref<Object> m_Parent_Effect;
    Ref<Collect_Popup> m_Anim_Collect;
    int m_Energy_Increase = 0;
    bool m_Is_Unlock_Skill_9 = false;
};
