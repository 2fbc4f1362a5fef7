/*
 * Decides whether a device's new level, or a skill's building of it, completes a mission of the
 * current story level. The constructor reads the level's mission ids and derives the family flags
 * from them. A check then passes its family's flag, finds the mission through ConfigMission, and
 * reports it to the database if the level suffices. Outside the story the list stays empty, so
 * even a flag switched on by a setter completes nothing.
 */
#include "defences/devices/device_missions.h"

#include <algorithm>

#include "match/game/level_playing.h"

// It is done when a device of its kind reaches its level.
struct Device_Missions::Mission {
    int id;
    Type_Turret kind;
    int level;
};

Device_Missions::Device_Missions() {
    if (DataSaved::Get_Type_Mode_Gameplay_Playing() != Type_Mode_Gameplay::Story_Level) return;
    const auto ids = Database::instance->ListMissionPass(Get_Level_Playing(), Database::instance->GetHardLevel());
    listMission.assign(ids.begin(), ids.end());
    isTurretMission = ConfigMission(Type_Turret::Turret).has_value();
    // Door and bed share this flag, so a level that lists only a bed mission also lets doors
    // through. Complete_Mission then finds no door mission and returns.
    isDoorMission = ConfigMission(Type_Turret::Door) || ConfigMission(Type_Turret::Bed);
    isUseElectric = ConfigMission(Type_Turret::Energy_Tower) || ConfigMission(Type_Turret::Repair_Station);
}

void Device_Missions::Check_Upgrade_Mission(Type_Turret kind, int level) const {
    // A Turret_Bed counts as a Turret, since the lookup is made under that kind.
    if (kind == Type_Turret::Turret || kind == Type_Turret::Turret_Bed) TypeTurretMission(level);
    if ((kind == Type_Turret::Door && GetIsUseDoor()) || (kind == Type_Turret::Bed && GetIsUseBed()))
        Complete_Mission(kind, level);
}

void Device_Missions::Check_Skill_Build_Mission(Type_Turret kind) const {
    if (kind == Type_Turret::Energy_Tower) TypeEnergyTowerMission();
    if (kind == Type_Turret::Repair_Station) TypeRepairMission();
}

void Device_Missions::TypeTurretMission(int level) const {
    if (GetIsUseTurret()) Complete_Mission(Type_Turret::Turret, level);
}

void Device_Missions::TypeEnergyTowerMission() const {
    // The table asks for level 0 here, so being built is enough.
    if (GetIsUseElectric()) Complete_Mission(Type_Turret::Energy_Tower, 0);
}

void Device_Missions::TypeRepairMission() const {
    if (GetIsUseRepairStation()) Complete_Mission(Type_Turret::Repair_Station, 0);
}

std::optional<Device_Missions::Mission> Device_Missions::ConfigMission(Type_Turret kind) const {
    using enum Type_Turret;
    // clang-format off
    static constexpr Mission kMissions[] = {
        {2, Door, 2}, {4, Door, 5}, {6, Door, 9}, {14, Door, 10},
        {7, Bed, 7}, {15, Bed, 19},
        {3, Turret, 2}, {5, Turret, 4}, {8, Turret, 6},
        {10, Energy_Tower, 0},
        {11, Repair_Station, 0},
    };
    // clang-format on
    for (const int id : listMission) {
        // Ids without an entry in the table are skipped, and the level's own order decides. If it
        // lists 5 before 3, turrets get mission 5 and need level 4; mission 3 is not considered.
        const auto mission = std::ranges::find(kMissions, id, &Mission::id);
        if (mission != std::end(kMissions) && mission->kind == kind) return *mission;
    }
    return {};
}

void Device_Missions::Complete_Mission(Type_Turret kind, int level) const {
    const std::optional<Mission> mission = ConfigMission(kind);
    // Levels count from 0, and one above the goal passes too, so a device that skips past the
    // exact level still completes the mission.
    if (!mission || level < mission->level) return;
    Database& profile = *Database::instance;
    const bool is_Hard = profile.GetHardLevel();
    const int story_Level = Get_Level_Playing();
    profile.Select_Mission_Complete(story_Level, profile.CheckIndexMissionPass(story_Level, mission->id, is_Hard),
                                    is_Hard);
}
