// The barricade that Safeguard's second skill puts in the doorway when the real door has fallen. It cannot be tapped or
// upgraded. When the human's falls, the real door is rebuilt and offered back.
#pragma once

#include "defences/devices/base_turret.h"

class Door_Leaf;
class Health_Bar;

class Temp_Door : public Base_Turret {
public:
    static Temp_Door& Build(Object& object);

    void Set_Room_Controller(Ref<Room_Controller> room_Controller) override;
    bool Check_Can_Click() const override { return m_Type_Character != Type_Character::Safeguard || m_Is_Can_Click; }

    // The new maximum, filled.
    void Set_Data_Health(float health) override;
    Health_Bar& Get_Health_Bar() const;
    float Get_Curr_Percent_HP() const;
    bool Check_Is_Full_Health() const;
    void Take_Damage_To_Temp_Door(float damage);
    void On_Died() override;
    // Another way to go: it lingers for a moment and then vanishes, leaving nothing and telling nobody.
    void OnDied();
    // Gives it a room without listing it there, and lets it go that way once more.
    void Set_Data(Ref<Room_Controller> room);

private:
    void Init_Data() override;
    void Add_Listener() override;
    void On_Active_Skill_2();
    void Kill_Temp_Door_Success();

    Ref<Door_Leaf> m_Leaf;
    bool m_Is_Live_Temp_Door = true;
};
