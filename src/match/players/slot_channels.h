// The channels of one player slot, through which screens, devices and monsters learn what has changed for that player.
#pragma once

#include "foundation/bool_global_variable.h"

// The base of Slot_Counters, and through it of Data_Player, so each slot owns its own set of
// channels. A sender calls a Notify_ method; a listener takes the channel itself from a getter or
// a public field. The channels carry only a bool, so amounts, counts and levels have to be read
// from the slot after the notice arrives.
class Slot_Channels {
public:
    // These four are heard even after the match has ended.
    void Notify_Attacking(bool value) { m_Live_Data_Attacking.Set_Value(value); }
    void Notify_Attacking_Door(bool value) { m_Live_Data_Attacking_Door.Set_Value(value); }
    // Data_Player::Reset_Data sends false here, and because this skips the end-of-match test, the
    // death is cleared even if the level still counts as ended.
    void Notify_Die(bool value) { m_Live_Data_Die.Set_Value(value); }
    void Notify_Check_Can_Active_Meteorite(bool value) { m_Live_Data_Check_Can_Active_Meteorite.Set_Value(value); }

    // Unlike Notify_Die, this is dropped while the level counts as ended, so a reset clears the
    // channel only once that state has been lifted. The same holds for the boosters below.
    void Notify_Enter_Room(bool value) { Notify(m_Live_Data_Enter_Room, value); }
    void Notify_Active_Skill_1(bool value) { Notify(m_Live_Data_Active_Skill_1, value); }
    void Notify_Active_Skill_2(bool value) { Notify(m_Live_Data_Active_Skill_2, value); }
    // For this and the other boosters down to the door shield, Reset_Data sends false at the start
    // of a match.
    void Notify_Item_Support_Door_Protect(bool value) { Notify(m_Live_Data_Item_Support_Door_Protect_Change, value); }
    void Notify_Item_Support_Stun(bool value) { Notify(m_Live_Data_Item_Support_Stun_Change, value); }
    void Notify_Item_Support_Speed_X2(bool value) { Notify(m_Live_Data_Item_Support_Speed_X2_Change, value); }
    void Notify_Item_Support_Meteorite(bool value) { Notify(m_Live_Data_Item_Support_Meteorite_Change, value); }
    void Notify_Item_Support_Money_X2(bool value) { Notify(m_Live_Data_Item_Support_Money_X2_Change, value); }
    void Notify_Item_Safeguard_Door_Shield(bool value) { Notify(m_Live_Data_Item_Safeguard_Door_Shield_Change, value); }

    // The value carries the direction: Slot_Counters sends true when a Type_Turret::Turret is
    // built and false when one is removed.
    void Notify_Sum_Turret_Change(bool is_Built) { Notify(m_Live_Data_Sum_Turret_Change, is_Built); }
    // From here to the air conditioner the value is the default true, for a removal as well as a
    // building. A listener cannot tell them apart by the value and should read the count.
    void Notify_Data_Turret_Bed_Builded_Change() { Notify(m_Live_Data_Turret_Bed_Change); }
    void Notify_Data_Turret_Penetation_Change() { Notify(m_Live_Data_Turret_Penetation_Change); }
    void Notify_Data_Repair_Station_Change() { Notify(m_Live_Data_Repair_Station_Change); }
    void Notify_Data_Compass_Builded_Change() { Notify(m_Live_Data_Compass_Change); }
    void Notify_Data_Bibble_Builded_Change() { Notify(m_Live_Data_Bibble_Change); }
    void Notify_Data_ATM_Builded_Change() { Notify(m_Live_Data_ATM_Change); }
    void Notify_Data_Electric_Builded_Change() { Notify(m_Live_Data_Electric_Change); }
    void Notify_Data_Garlic_Builded_Change() { Notify(m_Live_Data_Garlic_Change); }
    void Notify_Data_Air_Conditioner_Change() { Notify(m_Live_Data_Air_Conditioner_Change); }

    // The getters return the channel by mutable reference so that listeners can attach to it.
    // Setting a value through one would bypass the end-of-match test in Notify.
    auto& Get_Live_Data_Enter_Room() { return m_Live_Data_Enter_Room; }
    auto& Get_Live_Data_Die_Change() { return m_Live_Data_Die; }
    auto& Get_Live_Data_Attacking_Change() { return m_Live_Data_Attacking; }
    auto& Get_Live_Data_Attacking_Door_Change() { return m_Live_Data_Attacking_Door; }
    // Coins and energy have no Notify_ method here: Data_Player sets both channels itself, after
    // its own end-of-match test, because it must refresh the screen in the same step.
    auto& Get_Live_Data_Coin_Change() { return live_Data_Coin_Change; }
    auto& Get_Live_Data_Energy_Change() { return live_Data_Energy_Change; }
    auto& Get_Live_Data_Repair_Station_Change() { return m_Live_Data_Repair_Station_Change; }
    auto& Get_Live_Data_Immortal_Change() { return m_Live_Data_Immortal_Change; }
    auto& Get_Live_Data_Compass_Change() { return m_Live_Data_Compass_Change; }
    auto& Get_Live_Data_Bibble_Change() { return m_Live_Data_Bibble_Change; }
    auto& Get_Live_Data_ATM_Change() { return m_Live_Data_ATM_Change; }
    auto& Get_Live_Data_Electric_Change() { return m_Live_Data_Electric_Change; }
    auto& Get_Live_Data_Garlic_Change() { return m_Live_Data_Garlic_Change; }
    auto& Get_Live_Data_Air_Conditioner_Change() { return m_Live_Data_Air_Conditioner_Change; }
    auto& Get_Live_Data_Active_Skill_1() { return m_Live_Data_Active_Skill_1; }
    auto& Get_Live_Data_Active_Skill_2() { return m_Live_Data_Active_Skill_2; }
    auto& Get_Live_Data_Item_Support_Stun() { return m_Live_Data_Item_Support_Stun_Change; }
    auto& Get_Live_Data_Item_Support_Speed_X2() { return m_Live_Data_Item_Support_Speed_X2_Change; }
    auto& Get_Live_Data_Item_Support_Meteorite() { return m_Live_Data_Item_Support_Meteorite_Change; }
    auto& Get_Live_Data_Item_Support_Money_X2() { return m_Live_Data_Item_Support_Money_X2_Change; }
    // Returns the Door_Protect booster's channel; the next getter returns that of the door shield,
    // which is a separate one.
    auto& Get_Live_Data_Live_Data_Item_Support_Door_Protect() { return m_Live_Data_Item_Support_Door_Protect_Change; }
    auto& Get_Live_Data_Live_Data_Safeguatd_Door_Shield() { return m_Live_Data_Item_Safeguard_Door_Shield_Change; }

    Bool_Global_Variable m_Live_Data_Enter_Room;
    Bool_Global_Variable m_Live_Data_Die;
    Bool_Global_Variable m_Live_Data_Attacking;       // the door or the golem
    Bool_Global_Variable m_Live_Data_Attacking_Door;  // the door
    // Data_Player sends true for a gain, a loss and a reset alike; the new amount comes from
    // Get_Sum_Coin. The energy channel works the same way with Get_Sum_Energy.
    Bool_Global_Variable live_Data_Coin_Change;
    Bool_Global_Variable live_Data_Energy_Change;

    // A device of the kind has been built or removed.
    Bool_Global_Variable m_Live_Data_Sum_Turret_Change;  // true for built
    // This channel and the Penetation one have no getter, so listeners use the fields directly.
    Bool_Global_Variable m_Live_Data_Turret_Bed_Change;
    Bool_Global_Variable m_Live_Data_Turret_Penetation_Change;
    Bool_Global_Variable m_Live_Data_Repair_Station_Change;
    // Set_Immortal sends true both when immortality starts and when it ends, so a listener must
    // ask Get_Is_Immortal for the state.
    Bool_Global_Variable m_Live_Data_Immortal_Change;
    Bool_Global_Variable m_Live_Data_Compass_Change;
    Bool_Global_Variable m_Live_Data_Bibble_Change;
    Bool_Global_Variable m_Live_Data_ATM_Change;
    Bool_Global_Variable m_Live_Data_Electric_Change;
    Bool_Global_Variable m_Live_Data_Garlic_Change;
    Bool_Global_Variable m_Live_Data_Air_Conditioner_Change;

    // Skills and boosters.
    Bool_Global_Variable m_Live_Data_Active_Skill_1;
    Bool_Global_Variable m_Live_Data_Active_Skill_2;
    Bool_Global_Variable m_Live_Data_Item_Support_Door_Protect_Change;
    Bool_Global_Variable m_Live_Data_Item_Support_Stun_Change;
    Bool_Global_Variable m_Live_Data_Item_Support_Speed_X2_Change;
    Bool_Global_Variable m_Live_Data_Item_Support_Meteorite_Change;
    Bool_Global_Variable m_Live_Data_Item_Support_Money_X2_Change;
    Bool_Global_Variable m_Live_Data_Item_Safeguard_Door_Shield_Change;
    // Listed with the boosters, but its Notify_ method sets it directly, so it is still heard
    // after the match has ended.
    Bool_Global_Variable m_Live_Data_Check_Can_Active_Meteorite;

protected:
    // Silent once the match has ended, so that the screens keep what they last showed.
    static void Notify(Bool_Global_Variable& channel, bool value = true);
};
