/*
 * Forwards building, upgrading and taking ownership of devices to the tutorial and the daily
 * quests. Quest reports are made only while the newest unlocked level is played, and each batch
 * ends by notifying the quest manager, after the progress has been entered. Tutorial lessons have
 * no such limit; Complete_Lesson checks instead that the step is due. Levels come in from 0 and go
 * out as the player sees them, one higher.
 */
#include "defences/devices/device_progress.h"

#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "match/game/game_controller.h"
#include "screens/home/daily_quests/daily_quest_manager.h"

namespace Device_Progress {
namespace {

// The shown level that the kind's daily quest asks for, or 0.
int Get_Quest_Level(Type_Turret kind) {
    if (kind == Type_Turret::Bed || kind == Type_Turret::Door) return 8;
    // The 0 shuts out kinds without such a quest: a shown level is at least 1, so Report_Upgrade
    // returns at once.
    return kind == Type_Turret::Energy_Tower ? 3 : 0;
}

}  // namespace

void Complete_Lesson(Type_Mission_Tut mission, Type_Player owner) {
    if (Game_Controller::Is_Lesson_Due(mission))
        Game_Controller::Instance->Set_Complete_Mission_Tutorial(mission, owner);
}

void Report_Owned(Type_Turret kind, int level) {
    if (DataSaved::Get_Max_Level_Unlocked_Index() != DataSaved::Get_Current_Loading_Level()) return;
    Daily_Quest_Manager::Instance->Increase_Progress_Upgrade(kind, level + 1);
    Daily_Quest_Manager::Instance->Notify_Data_Quest_Change();
}

void Report_Build(Type_Turret kind, Type_Player owner) {
    if ((kind == Type_Turret::Bible || kind == Type_Turret::Electrical) && My_Utils::Get_Is_Playing_Max_Level()) {
        Daily_Quest_Manager::Instance->Check_Quest(Type_Condition_Quest::Build, kind, 0);
        Daily_Quest_Manager::Instance->Notify_Data_Quest_Change();
    }
    if (kind == Type_Turret::Turret) Complete_Lesson(Type_Mission_Tut::Mission_4, owner);
    if (kind == Type_Turret::Energy_Tower) Complete_Lesson(Type_Mission_Tut::Mission_6, owner);
    if (kind == Type_Turret::Cross) Complete_Lesson(Type_Mission_Tut::Mission_7, owner);
}

void Report_Upgrade(Type_Turret kind, int level) {
    const int shown_Level = level + 1;
    // Levels past the goal are ignored. For a door, level 6 is shown as 7 and adds progress, level
    // 7 is shown as 8 and checks the quest, and level 8 is dropped.
    if (shown_Level > Get_Quest_Level(kind) || !My_Utils::Get_Is_Playing_Max_Level()) return;
    if (shown_Level == Get_Quest_Level(kind)) {
        Daily_Quest_Manager::Instance->Check_Quest(Type_Condition_Quest::Upgrade, kind, shown_Level);
    } else {
        Daily_Quest_Manager::Instance->Increase_Progress_Upgrade(kind, shown_Level);
    }
    Daily_Quest_Manager::Instance->Notify_Data_Quest_Change();
}

}  // namespace Device_Progress
