// A device with levels. Its owner sees its level on it, and an arrow while the next one can be paid for.
#pragma once

#include "defences/devices/base_turret.h"

class Base_Turret_Can_Upgrade : public Base_Turret {
public:
    bool Check_Can_Remove() const override { return m_Type_Character != Type_Character::Onslaught || m_Is_Remove; }
    // Compares the table's price, before any character's discount.
    bool Check_Can_Upgrade() const;
    // Refreshes the markers of a device of the local player; anyone else's are left alone.
    virtual void Data_Coin_Energy_Change();

protected:
    // For templates: the level label, the arrow, the sparkle of an upgrade and the place of the tutorial's hand.
    void Add_Upgrade_Markers(Vec2 pos_Level, Vec2 pos_Arrow);

    void Init_Data() override;
    void InCrease_Level() override;
    void Register_Data_Coin_Energy_Change();
    // Whether the local player owns it and its owner's state is there: only then are its markers kept up.
    bool Is_Marked_For_Owner() { return Is_Owner() && data_Player; }
    // The tutorial step that asks for this device's upgrade, if there is one.
    virtual std::optional<Type_Mission_Tut> Get_Upgrade_Lesson() const { return {}; }
    bool Is_Upgrade_Lesson() const;
    // Whether its arrow shows during that lesson whatever the purse holds.
    virtual bool Is_Marked_In_Lesson() const { return true; }
    // Points the hand at the device during its lesson, and takes it away after.
    void Listener_Live_Data_Index_Claimed_Mission_Tutorial();

    Ref<Object> m_Pos_Tut;

private:
    void Show_Level();

    Ref<WorldText> m_Txt_Level;
    Ref<Particles> m_Effect_Upgrade;
};
