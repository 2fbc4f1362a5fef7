#include "defences/devices/device_progress.h"

#include <algorithm>

#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "match/game/game_controller.h"
#include "screens/home/daily_quests/daily_quest_manager.h"

namespace Device_Progress {
namespace {

// A story mission is done when a device of its kind reaches its level.
struct Story_Mission {
    int id;
    Type_Turret kind;
    int level;
};

constexpr Story_Mission kUpgradeMissions[] = {
    {2, Type_Turret::Door, 2},   {4, Type_Turret::Door, 5},   {6, Type_Turret::Door, 9},
    {14, Type_Turret::Door, 10}, {7, Type_Turret::Bed, 7},    {15, Type_Turret::Bed, 19},
    {3, Type_Turret::Turret, 2}, {5, Type_Turret::Turret, 4}, {8, Type_Turret::Turret, 6},
};
// These count only for a device that a skill has built.
constexpr Story_Mission kSkillBuildMissions[] = {{10, Type_Turret::Energy_Tower, 0},
                                                 {11, Type_Turret::Repair_Station, 0}};

// Of the missions of one kind, only the first that the story level lists can be done.
void Check_Story_Missions(std::span<const Story_Mission> missions, Type_Turret kind, int level) {
    if (DataSaved::Get_Type_Mode_Gameplay_Playing() != Type_Mode_Gameplay::Story_Level) return;
    Database& profile = *Database::instance;
    const bool is_Hard = profile.GetHardLevel();
    const int story_Level = profile.Get_Current_Loading_Level_Story(is_Hard);
    for (const int id : profile.ListMissionPass(story_Level, is_Hard)) {
        const auto mission = std::ranges::find(missions, id, &Story_Mission::id);
        if (mission == missions.end() || mission->kind != kind) continue;
        if (level >= mission->level) {
            profile.Select_Mission_Complete(story_Level, profile.CheckIndexMissionPass(story_Level, id, is_Hard),
                                            is_Hard);
        }
        return;
    }
}

// The shown level that the kind's daily quest asks for, or 0.
int Get_Quest_Level(Type_Turret kind) {
    if (kind == Type_Turret::Bed || kind == Type_Turret::Door) return 8;
    return kind == Type_Turret::Energy_Tower ? 3 : 0;
}

}  // namespace

bool Is_Lesson(Type_Mission_Tut mission) {
    return Game_Controller::Is_Tutorial_Night() && DataSaved::Get_Index_Claimed_Mission_Tutorial() == To_Int(mission);
}

void Complete_Lesson(Type_Mission_Tut mission, Type_Player owner) {
    if (Is_Lesson(mission)) Game_Controller::Instance->Set_Complete_Mission_Tutorial(mission, owner);
}

void Report_Owned(Type_Turret kind, int level) {
    if (DataSaved::Get_Max_Level_Unlocked_Index() != DataSaved::Get_Current_Loading_Level()) return;
    Daily_Quest_Manager::Instance->Increase_Progress_Upgrade(kind, level + 1);
    Daily_Quest_Manager::Instance->Notify_Data_Quest_Change();
}

void Report_Build(Type_Turret kind, Type_Player owner, bool is_Build_From_Skill) {
    if ((kind == Type_Turret::Bible || kind == Type_Turret::Electrical) && My_Utils::Get_Is_Playing_Max_Level()) {
        Daily_Quest_Manager::Instance->Check_Quest(Type_Condition_Quest::Build, kind, 0);
        Daily_Quest_Manager::Instance->Notify_Data_Quest_Change();
    }
    if (is_Build_From_Skill) Check_Story_Missions(kSkillBuildMissions, kind, 0);

    if (kind == Type_Turret::Turret) Complete_Lesson(Type_Mission_Tut::Mission_4, owner);
    if (kind == Type_Turret::Energy_Tower) Complete_Lesson(Type_Mission_Tut::Mission_6, owner);
    if (kind == Type_Turret::Cross) Complete_Lesson(Type_Mission_Tut::Mission_7, owner);
}

void Report_Upgrade(Type_Turret kind, int level) {
    const int shown_Level = level + 1;
    if (shown_Level <= Get_Quest_Level(kind) && My_Utils::Get_Is_Playing_Max_Level()) {
        if (shown_Level == Get_Quest_Level(kind)) {
            Daily_Quest_Manager::Instance->Check_Quest(Type_Condition_Quest::Upgrade, kind, shown_Level);
        } else {
            Daily_Quest_Manager::Instance->Increase_Progress_Upgrade(kind, shown_Level);
        }
        Daily_Quest_Manager::Instance->Notify_Data_Quest_Change();
    }
    Check_Story_Missions(kUpgradeMissions, kind == Type_Turret::Turret_Bed ? Type_Turret::Turret : kind, level);
}

}  // namespace Device_Progress
