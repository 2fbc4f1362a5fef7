// The repair station. The door counts its owner's stations and mends itself; this shows the work.
#pragma once

#include "defences/devices/base_turret.h"

class Repair_Station_Controller : public Base_Turret {
public:
    static Repair_Station_Controller& Build(Object& object);

    void Set_Room_Controller(Ref<Room_Controller> room_Controller) override;
    void RepairWork();
    void RepairDoNotWork();
    bool Is_Repairing() const { return isHasRepaired; }
    void SetHasRepairUsing(bool isUse) { isHasRepaired = isUse; }

private:
    void Before_Remove_Item() override;
    void StartScaling();
    void StopScaling();

    Ref<Object> fxRepair, iconRepair;
    Tween scaleTween;
    bool isHasRepaired = false;
};
