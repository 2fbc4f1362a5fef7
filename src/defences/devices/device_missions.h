// The missions of the story level being played, as far as a device can complete them. Outside the story there are none.
#pragma once

#include <optional>
#include <vector>

#include "foundation/data/device_types.h"

class Device_Missions {
public:
    Device_Missions();

    // Whether the level lists a mission of that family. The bed shares the door's, the repair station the tower's.
    bool GetIsUseTurret() const { return isTurretMission; }
    bool GetIsUseDoor() const { return isDoorMission; }
    bool GetIsUseBed() const { return isDoorMission; }
    bool GetIsUseElectric() const { return isUseElectric; }
    bool GetIsUseRepairStation() const { return isUseElectric; }
    void SetIsUseMissionTurret(bool is_Used) { isTurretMission = is_Used; }
    void SetIsUseMissionDoor(bool is_Used) { isDoorMission = is_Used; }
    void SetIsUseMissionBed(bool is_Used) { isDoorMission = is_Used; }
    void SetIsUseElectric(bool is_Used) { isUseElectric = is_Used; }
    void SetIsUseRepairStation(bool is_Used) { isUseElectric = is_Used; }

protected:
    // The human's device has reached `level`, from 0.
    void Check_Upgrade_Mission(Type_Turret kind, int level) const;
    // A skill has built it for the human.
    void Check_Skill_Build_Mission(Type_Turret kind) const;

private:
    struct Mission;

    void TypeTurretMission(int level) const;
    void TypeEnergyTowerMission() const;
    void TypeRepairMission() const;
    // Of the missions of one kind, only the first that the level lists can be done.
    std::optional<Mission> ConfigMission(Type_Turret kind) const;
    void Complete_Mission(Type_Turret kind, int level) const;

    std::vector<int> listMission;
    bool isTurretMission = false;
    bool isDoorMission = false;
    bool isUseElectric = false;
};
