// How many devices of each kind a player slot has standing. A change is announced on the kind's channel, where it has
// one.
#pragma once

#include "foundation/data/device_types.h"
#include "match/players/slot_channels.h"

// Sits between the channels and Data_Player, so that a count and its notice change in one call.
// These counts are separate from the device records that Data_Player keeps by id: Add_Turret and
// Remove_Turret do not touch them, so code that builds or removes a device has to update both.
class Slot_Counters : public Slot_Channels {
public:
    // A kind without a counter is ignored, and no count goes below 0.
    void Increase_Sum_Builded(Type_Turret type_Turret) { Change_Sum_Builded(type_Turret, 1); }
    // The floor means that an extra removal is not remembered: after one at 0, the next building
    // brings the count to 1.
    void Decrease_Sum_Builded(Type_Turret type_Turret) { Change_Sum_Builded(type_Turret, -1); }

    // Reads the counter, whereas Data_Player::Get_Total_Builded counts the records of a kind.
    int Get_Sum_Turret_Builded() const { return sum_Turret_Builded; }
    int Get_Sum_Turret_Bed_Builded() const { return sum_Turret_Bed_Builded; }
    int Get_Sum_Turret_Penetation_Builded() const { return sum_Turret_Penetation_Builded; }
    int Get_Sum_Energy_Tower_Builded() const { return sum_Energy_Tower_Builded; }
    int Get_Sum_Repair_Station_Builded() const { return sum_Repair_Station_Builded; }
    int Get_Sum_Garlic_Builded() const { return sum_Garlic_Builded; }
    int Get_Sum_Compass_Builded() const { return sum_Compass_Builded; }
    int Get_Sum_Bibble_Builded() const { return sum_Bibble_Builded; }
    int Get_Sum_ATM_Builded() const { return sum_ATM_Builded; }
    int Get_Sum_Electric_Builded() const { return sum_Electric_Builded; }
    int Get_Sum_Air_Conditioner_Builded() const { return sum_Air_Conditioner_Builded; }
    int Get_Sum_Holy_Water_Builded() const { return sum_Holy_Water_Builded; }
    int Get_Sum_Mirror_Builded() const { return sum_Mirror_Builded; }

    // The named methods from here on only fix the kind, so the floor and the notices apply to them
    // as well.
    void Increase_Sum_Turret_Builded() { Increase_Sum_Builded(Type_Turret::Turret); }
    void Increase_Sum_Turret_Bed_Builded() { Increase_Sum_Builded(Type_Turret::Turret_Bed); }
    // Penetation in these names goes with Type_Turret::Turret_Pierce, just as Bibble goes with
    // Type_Turret::Bible and Electric with Type_Turret::Electrical.
    void Increase_Sum_Turret_Penetation_Builded() { Increase_Sum_Builded(Type_Turret::Turret_Pierce); }
    void Increase_Sum_Energy_Tower_Builded() { Increase_Sum_Builded(Type_Turret::Energy_Tower); }
    void Increase_Sum_Repair_Station_Builded() { Increase_Sum_Builded(Type_Turret::Repair_Station); }
    void Increase_Sum_Garlic_Builded() { Increase_Sum_Builded(Type_Turret::Garlic); }
    void Increase_Sum_Compass_Builded() { Increase_Sum_Builded(Type_Turret::Compass); }
    void Increase_Sum_Bibble_Builded() { Increase_Sum_Builded(Type_Turret::Bible); }
    void Increase_Sum_ATM_Builded() { Increase_Sum_Builded(Type_Turret::ATM); }
    void Increase_Sum_Electric_Builded() { Increase_Sum_Builded(Type_Turret::Electrical); }
    void Increase_Sum_Air_Conditioner_Builded() { Increase_Sum_Builded(Type_Turret::Air_Conditioner); }
    void Increase_Sum_Holy_Water_Builded() { Increase_Sum_Builded(Type_Turret::Holy_Water); }
    void Increase_Sum_Mirror_Builded() { Increase_Sum_Builded(Type_Turret::Mirror); }

    void Decrease_Sum_Turret_Builded() { Decrease_Sum_Builded(Type_Turret::Turret); }
    void Decrease_Sum_Turret_Bed_Builded() { Decrease_Sum_Builded(Type_Turret::Turret_Bed); }
    void Decrease_Sum_Turret_Penetation_Builded() { Decrease_Sum_Builded(Type_Turret::Turret_Pierce); }
    void Decrease_Sum_Energy_Tower_Builded() { Decrease_Sum_Builded(Type_Turret::Energy_Tower); }
    void Decrease_Sum_Repair_Station_Builded() { Decrease_Sum_Builded(Type_Turret::Repair_Station); }
    void Decrease_Sum_Garlic_Builded() { Decrease_Sum_Builded(Type_Turret::Garlic); }
    void Decrease_Sum_Compass_Builded() { Decrease_Sum_Builded(Type_Turret::Compass); }
    void Decrease_Sum_Bibble_Builded() { Decrease_Sum_Builded(Type_Turret::Bible); }
    void Decrease_Sum_ATM_Builded() { Decrease_Sum_Builded(Type_Turret::ATM); }
    void Decrease_Sum_Electric_Builded() { Decrease_Sum_Builded(Type_Turret::Electrical); }
    void Decrease_Sum_Air_Conditioner_Builded() { Decrease_Sum_Builded(Type_Turret::Air_Conditioner); }
    void Decrease_Sum_Holy_Water_Builded() { Decrease_Sum_Builded(Type_Turret::Holy_Water); }
    void Decrease_Sum_Mirror_Builded() { Decrease_Sum_Builded(Type_Turret::Mirror); }

    // The counters are public because the table in the source file takes pointers to them from
    // outside the class. Writing to one directly skips both the floor and the notice.
    int sum_Turret_Builded = 0;
    int sum_Turret_Bed_Builded = 0;
    int sum_Turret_Penetation_Builded = 0;
    // With sum_Turret_Builded, one of the two counts that the computer's plan compares with its
    // cap. If the cap is 3 and the phase asks for 2, a count of 3 still means buy and 4 means
    // upgrade.
    int sum_Energy_Tower_Builded = 0;
    int sum_Repair_Station_Builded = 0;
    int sum_Garlic_Builded = 0;
    int sum_Compass_Builded = 0;
    int sum_Bibble_Builded = 0;
    int sum_ATM_Builded = 0;
    int sum_Electric_Builded = 0;
    int sum_Air_Conditioner_Builded = 0;
    // Holy water and mirrors, like energy towers, are counted without a channel, so a change in
    // them is not announced.
    int sum_Holy_Water_Builded = 0;
    int sum_Mirror_Builded = 0;

protected:
    // Without a notice.
    void Reset_Counters();

private:
    // The single path by which counts go up or down; `change` is 1 or -1, and its sign decides
    // what the turrets' channel reports.
    void Change_Sum_Builded(Type_Turret type_Turret, int change);
};
