// The part of DataSaved that turns with the days: the login gift, the free spin and the daily quests.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/data/home_types.h"
#include "foundation/save/saved_value.h"

// Gives named access to the saved values that follow the calendar, each kept under its own key.
// Nearly all methods pass straight to one constant in the private part, which holds the key and,
// where needed, the value to use when nothing is saved. The class compares no dates and starts no
// new day by itself: callers read the dates, decide that a day has turned and then reset the
// flags, counters and quests one by one. The flags and dates of one feature are independent, so a
// caller must change them together.
class Saved_Daily {
public:
    // The seven-day gift.
    static int Get_Index_Claimed_Daily_Gift() { return kGiftDay.Get(); }
    // Any number is accepted here; the range is up to the caller.
    static void Set_Index_Claimed_Daily_Gift(int value) { kGiftDay.Set(value); }
    // Nothing here returns the number to its start after the seventh day, so a caller that repeats
    // the week must set it back.
    static void Inscrease_Index_Claimed_Daily_Gift() { kGiftDay.Add(1); }
    static bool Get_Claimed_Gift_Today() { return kGiftTaken.Get(); }
    // Leaves the claim date alone. A claim that should be remembered by day also needs
    // Set_Last_Claim_Date.
    static void Set_Claimed_Gift_Today(bool value) { kGiftTaken.Set(value); }
    static DateTime Get_Last_Claim_Date() { return kGiftDate.Get(); }
    // The date is passed on as given, time of day included, unlike in Set_Last_Date_Played.
    static void Set_Last_Claim_Date(DateTime date) { kGiftDate.Set(date); }
    // Removes the saved date instead of storing a special one, so reads go back to the fallback,
    // today.
    static void Reset_Last_Claim_Date() { kGiftDate.Remove(); }
    static bool Get_Day_3_Claimed_Skin() { return kDay3Taken.Get(); }
    static void Set_Day_3_Claimed_Skin(bool value) { kDay3Taken.Set(value); }
    static bool Get_Reset_Day_3_Claimed() { return kDay3Reset.Get(); }
    // A separate flag: setting it does not clear the flag that says the third day's skin was
    // taken.
    static void Set_Reset_Day_3_Claimed(bool value) { kDay3Reset.Set(value); }
    static bool Get_Day_7_Claimed_Skin() { return kDay7Taken.Get(); }
    static void Set_Day_7_Claimed_Skin(bool value) { kDay7Taken.Set(value); }

    // The wheel.
    static bool Get_Is_Free_Spin() { return kFreeSpin.Get(); }
    // Does not touch the start of the wait, which has its own setter and reset below.
    static void Set_Is_Free_Spin(bool value) { kFreeSpin.Set(value); }
    static DateTime Get_Last_Time_Claim_Free_Spin() { return kFreeSpinWaitStart.Get(); }
    static void Set_Last_Time_Claim_Free_Spin(DateTime date) { kFreeSpinWaitStart.Set(date); }
    // With the saved moment gone, reads fall back to the present, as if the wait began now.
    static void Reset_Last_Time_Claim_Free_Spin() { kFreeSpinWaitStart.Remove(); }

    // Whether home has offered each popup since the game was started.
    static bool Get_Is_Show_UI_Daily_Gift() { return kGiftOffered.Get(); }
    // The flag is saved like the others, so it speaks for one run of the game only if it is set
    // back to false when a run starts.
    static void Set_Is_Show_UI_Daily_Gift(bool value) { kGiftOffered.Set(value); }
    static bool Get_Is_Show_UI_Spin() { return kSpinOffered.Get(); }
    static void Set_Is_Show_UI_Spin(bool value) { kSpinOffered.Set(value); }

    static int Get_Count_Open_UI_Home() { return kHomeVisits.Get(); }
    static void Set_Count_Open_UI_Home(int value) { kHomeVisits.Set(value); }
    static void Increase_Count_Open_UI_Home() { kHomeVisits.Add(1); }
    static int Get_Total_Day_Played() { return kDaysPlayed.Get(); }
    static void Set_Total_Day_Played(int value) { kDaysPlayed.Set(value); }
    // Takes a step from the caller, whereas the visit counter above goes up by one.
    static void Increase_Total_Day_Played(int delta) { kDaysPlayed.Add(delta); }

    // The three quest slots.
    static Type_Quest_Daily Get_Type_Quest_Mission_Daily(Type_Mission_Daily slot) { return kQuest.Get(slot); }
    // Changes just the quest's type. A slot with progress 3 keeps that 3, and its complete and
    // claimed flags, until they are reset with their own setters.
    static void Set_Type_Quest_Mission_Daily(Type_Mission_Daily slot, Type_Quest_Daily value) {
        kQuest.Set(slot, value);
    }
    static bool Get_Is_Complete_Mission_Daily(Type_Mission_Daily slot) { return kQuestComplete.Get(slot); }
    // A completion is reported to analytics while the daily quests are being kept.
    static void Set_Is_Complete_Mission_Daily(Type_Mission_Daily slot, bool value);
    static bool Get_Is_Claimed_Mission_Daily(Type_Mission_Daily slot) { return kQuestClaimed.Get(slot); }
    // Does not check that the quest is complete; the caller must do so before it pays out.
    static void Set_Is_Claimed_Mission_Daily(Type_Mission_Daily slot, bool value) { kQuestClaimed.Set(slot, value); }
    static int Get_Progress_Mission_Daily(Type_Mission_Daily slot) { return kQuestProgress.Get(slot); }
    static void Set_Progress_Mission_Daily(Type_Mission_Daily slot, int value) { kQuestProgress.Set(slot, value); }
    // Adds without comparing against the quest's goal and does not mark the quest complete. Both
    // are left to the caller.
    static void Increase_Progress_Mission_Daily(Type_Mission_Daily slot, int delta) { kQuestProgress.Add(slot, delta); }

    // The character that today's quests name. The first read draws an owned one.
    static Type_Character Get_Type_Character_Mission_Daily();
    // Once a character is saved, the getter stops drawing, so a change of character for a new day
    // has to come through here.
    static void Set_Type_Character_Mission_Daily(Type_Character value) { kQuestCharacter.Set(value); }
    static bool Get_Is_Same_Character_Quest_Daily() { return kQuestCharacterUsed.Get(); }
    static void Set_Is_Same_Character_Quest_Daily(bool value) { kQuestCharacterUsed.Set(value); }

    // The day of the quests.
    static int Get_Sum_Day_Played() { return kQuestDays.Get(); }
    static void Set_Sum_Day_Played(int value) { kQuestDays.Set(value); }
    // This count has its own key and moves independently of the total of days played above.
    static void Increase_Sum_Day_Played() { kQuestDays.Add(1); }
    static bool Get_Is_New_Day() { return kNewDay.Get(); }
    static void Set_Is_New_Day(bool value) { kNewDay.Set(value); }
    static DateTime Get_Last_Date_Played() { return kQuestDate.Get(); }
    // Rounds down to midnight so that two moments of one day compare as equal: 17:45 is stored as
    // 00:00 of the same date.
    static void Set_Last_Date_Played(DateTime date) { kQuestDate.Set(std::chrono::floor<std::chrono::days>(date)); }

private:
    // The strings in this table name the stored values. Changing one makes a value saved under the
    // old name unreachable.
    static constexpr Saved<int> kGiftDay{"KEY_Index_Claimed_Daily_Gift"};
    static constexpr Saved<bool> kGiftTaken{"KEY_Claimed_Gift_Today"};
    // The fallback is passed as a function because today's date cannot be known in a compile-time
    // constant.
    static constexpr Saved_Date kGiftDate{"KEY_Last_Claim_Date", MyExtensions::Today};
    static constexpr Saved<bool> kDay3Taken{"KEY_Day_3_Claimed_Skin"};
    static constexpr Saved<bool> kDay3Reset{"KEY_Reset_Day_3_Claimed"};
    static constexpr Saved<bool> kDay7Taken{"KEY_Day_7_Claimed_Skin"};
    // Starts as true, so a new player has a free spin before anything is saved.
    static constexpr Saved<bool> kFreeSpin{"KEY_Is_Free_Spin", true};
    // Falls back to the present moment, not to the day as the other two dates do.
    static constexpr Saved_Date kFreeSpinWaitStart{"KEY_Last_Time_Claim_Free_Spin", MyExtensions::Now};
    static constexpr Saved<bool> kGiftOffered{"KEY_Is_Show_UI_Daily_Gift"};
    static constexpr Saved<bool> kSpinOffered{"KEY_Is_Show_UI_Spin"};
    static constexpr Saved<int> kHomeVisits{"KEY_Count_Open_UI_Home"};
    static constexpr Saved<int> kDaysPlayed{"KEY_Total_Day_Played"};
    // A slot that was never given a quest reads as Kill_All_Monster.
    static constexpr Saved<Type_Quest_Daily, Type_Mission_Daily> kQuest{"KEY_Type_Quest_Mission_Daily",
                                                                        Type_Quest_Daily::Kill_All_Monster};
    static constexpr Saved<bool, Type_Mission_Daily> kQuestComplete{"KEY_Is_Complete_Mission_Daily_"};
    static constexpr Saved<bool, Type_Mission_Daily> kQuestClaimed{"KEY_Is_Claimed_Mission_Daily_"};
    static constexpr Saved<int, Type_Mission_Daily> kQuestProgress{"KEY_Progress_Mission_Daily_"};
    static constexpr Saved<Type_Character> kQuestCharacter{"KEY_Type_Character_Mission_Daily"};
    static constexpr Saved<bool> kQuestCharacterUsed{"KEY_Is_Same_Character_Quest_Daily"};
    static constexpr Saved<int> kQuestDays{"KEY_Sum_Day_Played"};
    // Starts as true, so the very first run counts as a new day.
    static constexpr Saved<bool> kNewDay{"KEY_Is_New_Day", true};
    static constexpr Saved_Date kQuestDate{"KEY_Last_Date_Played", MyExtensions::Today};
};
