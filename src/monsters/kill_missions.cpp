/*
 * Completes a story level's kill mission when a monster's death satisfies it. Each death looks up
 * the level's missions, takes the first that is in the table, and either counts towards a number
 * or is matched against a kind.
 */
#include "monsters/kill_missions.h"

#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "monsters/boss_manager.h"

namespace {

struct Kill_Mission {
    int id;
    int deaths;
    Type_Player kind;  // None for any
};

// The order of the rows does not matter, since the level's own list decides which mission comes
// first.
constexpr std::array<Kill_Mission, 5> kKillMissions{{
    {9, 1, Type_Player::None},
    {12, 1, Type_Player::Bugbear_Butler_Mini_Boss},
    {13, 2, Type_Player::None},
    {16, 1, Type_Player::Crazy_Bugbear_Mini_Boss},
    {17, 1, Type_Player::Boss_Dracula},
}};

KeyValuePair::Ids ListMission(int level) {
    return Database::instance->ListMissionPass(level, Database::instance->GetHardLevel());
}

// The level's first kill mission. Null when it has none.
const Kill_Mission* ConfigMissionUpgrade(int level) {
    for (const int id : ListMission(level)) {
        const auto mission = std::ranges::find(kKillMissions, id, &Kill_Mission::id);
        if (mission != kKillMissions.end()) return &*mission;
    }
    return nullptr;
}

void Complete_Kill_Mission(int level, const Kill_Mission& mission) {
    Database& profile = *Database::instance;
    const bool is_Hard = profile.GetHardLevel();
    // The profile marks missions by their index within the level, so the id is turned into that
    // index first.
    profile.Select_Mission_Complete(level, profile.CheckIndexMissionPass(level, mission.id, is_Hard), is_Hard);
}

void MissionKillNumberBoss(int level, const Kill_Mission& mission) {
    // The count is the manager's and starts again at On_Restart. Mission 13 needs two deaths, so
    // the first only raises the count to 1.
    if (Boss_Manager::Instance->Count_Mission_Death() >= mission.deaths) Complete_Kill_Mission(level, mission);
}

void MissionKillTargetBoss(int level, const Kill_Mission& mission, Type_Player dead) {
    if (dead == mission.kind) Complete_Kill_Mission(level, mission);
}

}  // namespace

void Kill_Missions::TypeMissionBoss(Type_Player dead) {
    if (DataSaved::Get_Type_Mode_Gameplay_Playing() != Type_Mode_Gameplay::Story_Level) return;

    const int level = Database::instance->Get_Current_Loading_Level_Story(Database::instance->GetHardLevel());
    const Kill_Mission* mission = ConfigMissionUpgrade(level);
    if (!mission) return;
    if (mission->kind == Type_Player::None) {
        MissionKillNumberBoss(level, *mission);
    } else {
        MissionKillTargetBoss(level, *mission, dead);
    }
}
