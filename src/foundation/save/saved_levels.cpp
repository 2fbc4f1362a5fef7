/*
 * Keeps the rules of level progress, shared by both modes through one Ladder type whose two
 * instances differ in their keys and level count.
 */
#include "foundation/save/saved_levels.h"

#include <limits>

#include "foundation/root_manager.h"

namespace {

// Reads the count at each call. Without a RootManager it gives the largest int, which in effect
// lifts the limits below.
template <int Root_Settings::*Count>
int Level_Count() {
    return RootManager::Instance ? (*RootManager::Instance).*Count : std::numeric_limits<int>::max();
}

}  // namespace

// Built from constants alone, so it is ready before any code runs at startup.
constinit const Saved_Levels::Ladder Saved_Levels::kMain{
    .complete = Saved<bool, int>("KEY_LEVEL_COMPLETE_"),
    .unlocked = Saved<int>("Max_level_unlocked"),
    .current = Saved<int>("Current_loading_level"),
    .level_Count = Level_Count<&Root_Settings::m_Total_Level>,
};

constinit const Saved_Levels::Ladder Saved_Levels::kChallenge{
    .complete = Saved<bool, int>("KEY_LEVEL_COMPLETE_MODE_CHALLENGE_"),
    .unlocked = Saved<int>("Max_level_unlocked_Mode_Challenge"),
    .current = Saved<int>("Current_loading_level_Mode_Challenge"),
    .level_Count = Level_Count<&Root_Settings::m_Total_Level_Mode_Challenge>,
};

void Saved_Levels::Ladder::Complete(int level) const {
    complete.Set(level, true);
    Unlock(level + 1);
}

void Saved_Levels::Ladder::Unlock(int level) const {
    // With 10 levels, winning level 9 stores 10. Last_Unlocked still gives 9, but level 10 opens
    // as soon as the count grows to 11.
    if (Last_Unlocked() < level) unlocked.Set(std::min(level, level_Count()));
}

void Saved_Levels::Ladder::Choose(int level) const {
    // The highest valid index is one below the count.
    current.Set(std::min(level, level_Count() - 1));
}

int Saved_Levels::Ladder::Last_Unlocked() const {
    return std::min(unlocked.Get(), level_Count() - 1);
}

int Saved_Levels::Get_Level_Night_Story_Quest() {
    // An optional is used because a saved 0 is a real night and must not be taken for a missing
    // value.
    const std::optional<int> night = kQuestNight.Find();
    return night ? *night : Get_Max_Level_Unlocked_Index();
}
