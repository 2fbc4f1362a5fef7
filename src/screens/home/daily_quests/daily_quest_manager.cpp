/*
 * Keeps the day's quests in the save: a check every second finds a new date, draws a quest for
 * each slot and clears what was saved for the old ones. During a match, Check_Quest offers each
 * reported event to every slot and marks the quests that it completes. Tallies are added up in the
 * save first, while other events are judged by the value they bring. Drawing quests notifies the
 * listeners here, but after Check_Quest or Increase_Progress_Upgrade the caller has to do so.
 */
#include "screens/home/daily_quests/daily_quest_manager.h"

#include "foundation/data/content.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "screens/home/canvas_home.h"
#include "screens/home/hub/ui_home.h"
#include "services/analytics/firebase_event.h"

namespace {

// Kills and wins are counted up; every other report carries its own value.
bool Is_Counted(const Data_Daily_Quest& quest, Type_Condition_Quest reported) {
    // A win is tallied only for a quest that asks for wins alone.
    const bool is_Tally = reported == Type_Condition_Quest::Kill_Monster ||
                          (reported == Type_Condition_Quest::Win && quest.Check_Win_Alone());
    // Replaying an earlier night adds nothing to a survive quest, though its kills still count for
    // the other quests.
    const bool is_Newest_Night = DataSaved::Get_Current_Loading_Level() >= DataSaved::Get_Max_Level_Unlocked_Index();
    return is_Tally && (is_Newest_Night || !Is_Survive_Quest(quest.m_Type_Quest_Daily));
}

// With the last night unlocked, there is no second or third new night to survive.
Type_Quest_Daily Fit_To_Last_Night(Type_Quest_Daily kind) {
    if (kind == Type_Quest_Daily::Survive_2_Night) return content().quests.Get_Random_Quest_Level_2(kind, true);
    if (kind == Type_Quest_Daily::Survive_3_Night) return content().quests.Get_Random_Quest_Level_3(kind, true);
    return kind;
}

}  // namespace

const Data_Daily_Quest_Manager& Daily_Quest_Manager::Get_Data_Daily_Quest_Manager() {
    return content().quests;
}

const Data_Daily_Quest& Daily_Quest_Manager::Get_Quest(Type_Mission_Daily slot) {
    return content().quests.Get_Data_Daily_Quest(DataSaved::Get_Type_Quest_Mission_Daily(slot));
}

void Daily_Quest_Manager::on_create() {
    Singleton::on_create();
    object().keep_across_scenes();
}

void Daily_Quest_Manager::on_start() {
    // Starts at once and repeats each second, so midnight is noticed in the middle of a session
    // too.
    call_every("Check_New_Day", 0, 1, [this] { Check_New_Day(); });
}

void Daily_Quest_Manager::Check_New_Day() {
    // The flag is set on a new installation.
    if (DataSaved::Get_Is_New_Day() ||
        MyExtensions::Get_Sub_Day(MyExtensions::Today(), DataSaved::Get_Last_Date_Played()) > 0)
        Set_Is_New_Day_Daily_Quest();
}

void Daily_Quest_Manager::Set_Is_New_Day_Daily_Quest() {
    // Flag and date are saved before the draw; while either still told of a new day, the next
    // second's check would draw again.
    DataSaved::Set_Is_New_Day(false);
    DataSaved::Set_Last_Date_Played(MyExtensions::Today());
    Next_Quest();
    // The home canvas is absent in other scenes, and the alert belongs to it.
    if (Canvas_Home::Instance) Canvas_Home::Instance->Get_UI_Home().Update_Status_Alert_Quest();
}

// The order matters: the draw reads the number of days played, so a count of 4 draws with 4 and
// leaves 5 for the next day, and listeners are told last, when the new quests can be read. The
// saved date is not touched, so a skipped day does not hold back the change at midnight.
void Daily_Quest_Manager::Next_Quest() {
    Init_Quest_To_Day();
    DataSaved::Increase_Sum_Day_Played();
    Notify_Data_Quest_Change();
}

void Daily_Quest_Manager::Init_Quest_To_Day() {
    const int night = DataSaved::Get_Max_Level_Unlocked_Index();
    DataSaved::Set_Type_Character_Mission_Daily(DataSaved::Get_Random_Skin_Bought());
    DataSaved::Set_Level_Night_Story_Quest(night);

    auto kinds = content().quests.Get_Data_Type_Quest_Daily(DataSaved::Get_Sum_Day_Played());
    // The night index starts from 0: with 30 levels, index 29 is the last, as 29 + 1 reaches 30.
    if (night + 1 >= RootManager::Instance->Get_Total_Level())
        std::ranges::transform(kinds, kinds.begin(), Fit_To_Last_Night);

    for (const Type_Mission_Daily slot : kQuestSlots) {
        const Type_Quest_Daily kind = Exact_Entry(kinds, slot);
        // All the slot's state is cleared along with its kind; a complete flag left from yesterday
        // would make the new quest claimable at once.
        DataSaved::Set_Progress_Mission_Daily(slot, 0);
        DataSaved::Set_Is_Claimed_Mission_Daily(slot, false);
        DataSaved::Set_Is_Complete_Mission_Daily(slot, false);
        DataSaved::Set_Type_Quest_Mission_Daily(slot, kind);
        Firebase_Event::Log_Event_Quest_Daily(content().quests.Get_Id_Quest(kind));
    }
}

void Daily_Quest_Manager::Check_Quest(Type_Condition_Quest type_Condition, Type_Turret type_Turret, int level) {
    for (const Type_Mission_Daily slot : kQuestSlots) {
        const Data_Daily_Quest& quest = Get_Quest(slot);
        if (!quest.Check_Contain_Quest(type_Condition)) continue;
        int value = level;
        if (Is_Counted(quest, type_Condition)) {
            DataSaved::Increase_Progress_Mission_Daily(slot, 1);
            // The total after the increase is what gets judged: the fifth kill is checked as 5,
            // not as the level reported. Counting goes on after completion.
            value = DataSaved::Get_Progress_Mission_Daily(slot);
        }
        Check_Complete_Quest(slot, type_Condition, type_Turret, value);
    }
}

void Daily_Quest_Manager::Check_Complete_Quest(Type_Mission_Daily slot, Type_Condition_Quest type_Condition,
                                               Type_Turret type_Turret, int value) {
    // Completion is only ever set here, so a later, lower report cannot take it back.
    if (!DataSaved::Get_Is_Complete_Mission_Daily(slot) &&
        Get_Quest(slot).Check_Complete_Quest(type_Condition, type_Turret, value))
        DataSaved::Set_Is_Complete_Mission_Daily(slot, true);
}

// Stores the level instead of adding to it, so level 5 after level 4 leaves 5. It completes
// nothing; that is left to Check_Quest.
void Daily_Quest_Manager::Increase_Progress_Upgrade(Type_Turret type_Turret, int level) {
    for (const Type_Mission_Daily slot : kQuestSlots) {
        const Data_Daily_Quest& quest = Get_Quest(slot);
        if (quest.Check_Contain_Quest(Type_Condition_Quest::Upgrade) && quest.Check_Contain_Turret(type_Turret))
            DataSaved::Set_Progress_Mission_Daily(slot, level);
    }
}

Type_Mission_Daily Daily_Quest_Manager::Contain_Quest(Type_Condition_Quest type_Condition) const {
    for (const Type_Mission_Daily slot : kQuestSlots)
        if (Get_Quest(slot).Check_Contain_Quest(type_Condition)) return slot;
    return Type_Mission_Daily::None;
}

bool Daily_Quest_Manager::Check_Is_Claimed_All_Quest() const {
    return std::ranges::all_of(kQuestSlots, DataSaved::Get_Is_Claimed_Mission_Daily);
}
