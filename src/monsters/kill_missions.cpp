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

constexpr std::array<Kill_Mission, 5> kKillMissions{{
    {9, 1, Type_Player::None},
    {12, 1, Type_Player::Bugbear_Butler_Mini_Boss},
    {13, 2, Type_Player::None},
    {16, 1, Type_Player::Crazy_Bugbear_Mini_Boss},
    {17, 1, Type_Player::Boss_Dracula},
}};

}  // namespace

void Kill_Missions::TypeMissionBoss(Type_Player dead) {
    if (DataSaved::Get_Type_Mode_Gameplay_Playing() != Type_Mode_Gameplay::Story_Level) return;

    Database& profile = *Database::instance;
    const bool is_Hard = profile.GetHardLevel();
    const int level = profile.Get_Current_Loading_Level_Story(is_Hard);
    const int deaths = Boss_Manager::Instance->Count_Mission_Death();

    for (const int id : profile.ListMissionPass(level, is_Hard)) {
        const auto mission = std::ranges::find(kKillMissions, id, &Kill_Mission::id);
        if (mission == kKillMissions.end()) continue;
        if (deaths >= mission->deaths && (mission->kind == Type_Player::None || mission->kind == dead)) {
            profile.Select_Mission_Complete(level, profile.CheckIndexMissionPass(level, id, is_Hard), is_Hard);
        }
        return;
    }
}
