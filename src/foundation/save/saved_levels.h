// The part of DataSaved about nights: the mode being played, progress through each mode and the counters of a match.
#pragma once

#include "foundation/data/match_types.h"
#include "foundation/save/saved_value.h"

// Stores which mode, side and map are being played, how far the player has come and the counters
// of a match. Progress in the main and challenge modes runs through two objects of one type, so
// both follow the same rules while their saved values stay apart. Winning a level marks it and
// unlocks the next, and the level to load is chosen separately. The other values are plain saved
// numbers and flags, apart from the count of dead players, which can also be announced on a
// channel. Match counters do not reset themselves, so a caller must clear them between matches.
class Saved_Levels {
public:
    static Type_Mode_Play Get_Type_Mode_Play() { return kSide.Get(); }
    static void Set_Type_Mode_Play(Type_Mode_Play value) { kSide.Set(value); }
    // Compares the saved side at each call, so it follows Set_Type_Mode_Play at once.
    static bool Is_Player_Mode() { return kSide.Get() == Type_Mode_Play::Player; }
    static Type_Mode_Gameplay Get_Type_Mode_Gameplay_Playing() { return kMode.Get(); }
    static void Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay value) { kMode.Set(value); }
    static Type_Map_Mode Get_Type_Map_Mode_Playing() { return kTheme.Get(); }
    static void Set_Type_Map_Mode_Playing(Type_Map_Mode value) { kTheme.Set(value); }

    // The main mode.
    static bool Get_Level_Complete(int level) { return kMain.complete.Get(level); }
    // Also unlocks the following level, so no separate call to Set_Max_Level_Unlocked is needed
    // after a win. There is no way here to take a completion back.
    static void Set_Level_Complete(int level) { kMain.Complete(level); }
    // Capped at the last valid index, so the result can be used as a level even after the final
    // one is won.
    static int Get_Max_Level_Unlocked_Index() { return kMain.Last_Unlocked(); }
    // Can only raise the mark: a level at or below the one already unlocked is ignored, so
    // replaying an early night loses no progress.
    static void Set_Max_Level_Unlocked(int level) { kMain.Unlock(level); }
    static int Get_Current_Loading_Level() { return kMain.current.Get(); }
    // A level past the end becomes the last one. Whether the level is unlocked is not checked, and
    // a negative number is not corrected.
    static void Set_Current_Loading_Level(int level) { kMain.Choose(level); }

    // The challenge mode.
    static bool Get_Level_Complete_Mode_Challenge(int level) { return kChallenge.complete.Get(level); }
    // Opens the next challenge level and leaves the main mode's progress as it is.
    static void Set_Level_Complete_Mode_Challenge(int level) { kChallenge.Complete(level); }
    static int Get_Max_Level_Unlocked_Index_Mode_Challenge() { return kChallenge.Last_Unlocked(); }
    static void Set_Max_Level_Unlocked_Mode_Challenge(int level) { kChallenge.Unlock(level); }
    static int Get_Current_Loading_Level_Mode_Challenge() { return kChallenge.current.Get(); }
    static void Set_Current_Loading_Level_Mode_Challenge(int level) { kChallenge.Choose(level); }

    // The flag belongs to a pair of mode and level, so level 3 of one mode says nothing about
    // level 3 of another.
    static bool Get_Is_First_Time_Collect_Reward(Type_Mode_Gameplay mode, int level) {
        return kFirstWinPaid.Get(mode, level);
    }
    static void Set_Is_First_Time_Collect_Reward(Type_Mode_Gameplay mode, int level, bool isComplete) {
        kFirstWinPaid.Set(mode, level, isComplete);
    }

    // The night from which wins count for the daily quests; until one is saved, the last unlocked.
    static int Get_Level_Night_Story_Quest();
    static void Set_Level_Night_Story_Quest(int value) { kQuestNight.Set(value); }
    // Goes through the getter so that the first increase has a base. With nothing saved and night
    // 4 the last unlocked, it saves 5; from then on, unlocking nights no longer moves this value.
    static void Inscrease_Level_Night_Story_Quest() { kQuestNight.Set(Get_Level_Night_Story_Quest() + 1); }

    // Records over all matches.
    static Type_Level Get_Type_Max_Level_Boss() { return kHardestMonster.Get(); }
    // Overwrites without comparing, so a caller that wants to keep the highest level must compare
    // first.
    static void Set_Type_Max_Level_Boss(Type_Level value) { kHardestMonster.Set(value); }
    static int Get_Sum_Played() { return kMatches.Get(); }
    static void Set_Sum_Played(int value) { kMatches.Set(value); }
    static void Increase_Sum_Played() { kMatches.Add(1); }
    static int Get_Sum_Player_Mode_Challenge() { return kChallengeStarts.Get(); }
    static void Set_Sum_Player_Mode_Challenge(int value) { kChallengeStarts.Set(value); }
    // The caller gives the step, while the count of matches above grows by one at a time.
    static void Inscrease_Sum_Player_Mode_Challenge(int delta) { kChallengeStarts.Add(delta); }

    // Counters of the current match.
    static int Get_Sum_Vampire_Died() { return kKills.Get(); }
    static void Set_Sum_Vampire_Died(int value) { kKills.Set(value); }
    static void Increase_Sum_Vampire_Died(int delta) { kKills.Add(delta); }
    // Removes the key, which brings the count back to its default.
    static void Reset_Sum_Vampire_Died() { kKills.Remove(); }
    static int Get_Count_Using_Fix_Door_Now() { return kDoorRepairs.Get(); }
    // The counter has no reset of its own; a new match has to set it back through this method.
    static void Set_Count_Using_Fix_Door_Now(int value) { kDoorRepairs.Set(value); }
    static void Increase_Count_Using_Fix_Door_Now() { kDoorRepairs.Add(1); }
    static int Get_Count_Other_Player_Die() { return kOthersDead.Get(); }
    // Silent, so setting up a match does not wake the listeners.
    // Notify_Data_Other_Player_Die_Change can announce the value afterwards.
    static void Set_Count_Other_Player_Die(int value) { kOthersDead.Set(value, false); }
    // Reads, adds and saves with the announcement switched on, so listeners hear of each death.
    static void Increase_Count_Other_Player_Die(int delta) { kOthersDead.Set(kOthersDead.Get() + delta, true); }
    static void Decrease_Count_Other_Player_Die(int delta) { kOthersDead.Decrease(delta); }
    static void Notify_Data_Other_Player_Die_Change() { kOthersDead.Notify(); }

private:
    // Progress through one mode. Levels count from 0.
    struct Ladder {
        // One flag for each level, with the level number as part of what identifies it.
        Saved<bool, int> complete;
        Saved<int> unlocked;  // never falls; reaches the level count when the last level is won
        Saved<int> current;
        // A function and not a number, because the count comes from RootManager, which may not
        // exist yet when the ladders are set up.
        int (*level_Count)();

        void Complete(int level) const;
        // The level may equal the level count, which is how a win on the last level is recorded.
        void Unlock(int level) const;
        void Choose(int level) const;
        int Last_Unlocked() const;
    };
    // Defined in the source file, which keeps the dependency on RootManager out of this header.
    static const Ladder kMain;
    static const Ladder kChallenge;

    static constexpr Saved<Type_Mode_Play> kSide{"KEY_Type_Mode_Play"};
    static constexpr Saved<Type_Mode_Gameplay> kMode{"KEY_Type_Mode_Gameplay_Playing"};
    static constexpr Saved<Type_Map_Mode> kTheme{"Key_Type_Map_Mode_Playing"};
    static constexpr Saved<bool, Type_Mode_Gameplay, int> kFirstWinPaid{"KEY_Is_First_Time_Collect_Reward_"};
    static constexpr Saved<int> kQuestNight{"KEY_Level_Night_Story_Quest"};
    static constexpr Saved<Type_Level> kHardestMonster{"KEY_Type_Max_Level_Boss"};
    static constexpr Saved<int> kMatches{"KEY_Sum_Played"};
    static constexpr Saved<int> kChallengeStarts{"KEY_Sum_Player_Mode_Challenge"};
    static constexpr Saved<int> kKills{"KEY_Sum_Vampire_Died"};
    static constexpr Saved<int> kDoorRepairs{"KEY_Count_Using_Fix_Door_Now"};
    // Tied to the channel that the announcing methods above use; the other match counters have
    // none.
    static constexpr Saved_Balance<> kOthersDead{"KEY_Count_Other_Player_Die",
                                                 &Saved_Channels::m_Live_Data_Other_Player_Die};
};
