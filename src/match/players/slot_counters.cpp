/*
 * Maps a kind of device to its counter and its notice through one table, so that building,
 * removing and resetting share the same code. A change looks up the kind, stores the new count and
 * then calls the notice, if the row has one. Reset_Counters walks the same table and announces
 * nothing.
 */
#include "match/players/slot_counters.h"

#include <algorithm>

namespace {

// Both members are pointers to members, applied to whichever slot is being changed.
struct Device_Counter {
    Type_Turret kind;
    int Slot_Counters::*count;
    void (Slot_Channels::*notify)() = nullptr;
};

// Each kind has a single row, and the search stops at the first match. A new counter needs a row
// here, or it will neither change nor be reset. Rows without a notice leave the pointer null.
constexpr Device_Counter kDeviceCounters[] = {
    {Type_Turret::Turret, &Slot_Counters::sum_Turret_Builded},
    {Type_Turret::Turret_Bed, &Slot_Counters::sum_Turret_Bed_Builded,
     &Slot_Channels::Notify_Data_Turret_Bed_Builded_Change},
    {Type_Turret::Turret_Pierce, &Slot_Counters::sum_Turret_Penetation_Builded,
     &Slot_Channels::Notify_Data_Turret_Penetation_Change},
    {Type_Turret::Energy_Tower, &Slot_Counters::sum_Energy_Tower_Builded},
    {Type_Turret::Repair_Station, &Slot_Counters::sum_Repair_Station_Builded,
     &Slot_Channels::Notify_Data_Repair_Station_Change},
    {Type_Turret::Garlic, &Slot_Counters::sum_Garlic_Builded, &Slot_Channels::Notify_Data_Garlic_Builded_Change},
    {Type_Turret::Compass, &Slot_Counters::sum_Compass_Builded, &Slot_Channels::Notify_Data_Compass_Builded_Change},
    {Type_Turret::Bible, &Slot_Counters::sum_Bibble_Builded, &Slot_Channels::Notify_Data_Bibble_Builded_Change},
    {Type_Turret::ATM, &Slot_Counters::sum_ATM_Builded, &Slot_Channels::Notify_Data_ATM_Builded_Change},
    {Type_Turret::Electrical, &Slot_Counters::sum_Electric_Builded,
     &Slot_Channels::Notify_Data_Electric_Builded_Change},
    {Type_Turret::Air_Conditioner, &Slot_Counters::sum_Air_Conditioner_Builded,
     &Slot_Channels::Notify_Data_Air_Conditioner_Change},
    {Type_Turret::Holy_Water, &Slot_Counters::sum_Holy_Water_Builded},
    {Type_Turret::Mirror, &Slot_Counters::sum_Mirror_Builded},
};

}  // namespace

void Slot_Counters::Reset_Counters() {
    for (const Device_Counter& counter : kDeviceCounters) this->*counter.count = 0;
}

// Adds 1 or -1 to the count of one kind.
void Slot_Counters::Change_Sum_Builded(Type_Turret type_Turret, int change) {
    const auto counter = std::ranges::find(kDeviceCounters, type_Turret, &Device_Counter::kind);
    if (counter == std::end(kDeviceCounters)) return;
    // Removing from 0 gives max(0 - 1, 0) = 0. The notice below is still sent, although the count
    // has not moved.
    this->*counter->count = std::max(this->*counter->count + change, 0);
    // Sent after the count is stored, so a listener that reads it gets the new number.
    if (counter->notify) (this->*counter->notify)();
    // Only the turrets' channel tells a removal from a building.
    if (type_Turret == Type_Turret::Turret) Notify_Sum_Turret_Change(change > 0);
}
