// Draws the three quests of each day, and completes them from what the match reports. It lasts for the whole run; all
// its state is in the save.
#pragma once

#include <array>

#include "foundation/bool_global_variable.h"
#include "foundation/data/device_types.h"
#include "foundation/data/home_types.h"
#include "foundation/singleton.h"

struct Data_Daily_Quest;
struct Data_Daily_Quest_Manager;

inline constexpr std::array kQuestSlots{Type_Mission_Daily::Mission_1, Type_Mission_Daily::Mission_2,
                                        Type_Mission_Daily::Mission_3};

class Daily_Quest_Manager final : public Singleton<Daily_Quest_Manager> {
public:
    static const Data_Daily_Quest_Manager& Get_Data_Daily_Quest_Manager();
    // Today's quest in that slot.
    static const Data_Daily_Quest& Get_Quest(Type_Mission_Daily slot);

    // One event of the match. The reporter decides whether the night counts, and notifies afterwards.
    void Check_Quest(Type_Condition_Quest type_Condition, Type_Turret type_Turret, int level);
    // The player's device now has this level, which is still short of its quest's.
    void Increase_Progress_Upgrade(Type_Turret type_Turret, int level);
    void Notify_Data_Quest_Change() { m_Live_Data_Quest_Daily_Change.Set_Value(true); }
    Bool_Global_Variable& Get_Live_Data_Quest_Daily_Change() { return m_Live_Data_Quest_Daily_Change; }

    // The first slot whose quest has such a condition, or None.
    Type_Mission_Daily Contain_Quest(Type_Condition_Quest type_Condition) const;
    bool Check_Is_Claimed_All_Quest() const;

    // Draws new quests once per date. A clock that is set back starts no new day.
    void Check_New_Day();
    // For developers: skips to the next day's quests.
    void Next_Quest();

private:
    void on_create() override;
    void on_start() override;

    void Set_Is_New_Day_Daily_Quest();
    static void Init_Quest_To_Day();
    static void Check_Complete_Quest(Type_Mission_Daily slot, Type_Condition_Quest type_Condition,
                                     Type_Turret type_Turret, int value);

    Bool_Global_Variable m_Live_Data_Quest_Daily_Change;
};
