// The daily quests during a match, to read only.
#pragma once

#include "screens/home/daily_quests/daily_quest_popup.h"

// Declares the popup and the row of the match. Both build on the shared daily quest classes, and
// the row overrides just the status refresh, which works with two labels and no buttons.
class UI_Daily_Quest_InGame final : public Daily_Quest_Popup {
public:
    static UI_Daily_Quest_InGame& Build(Object& object);
};

class Item_Daily_Quest_InGame final : public Daily_Quest_Row {
public:
    static Item_Daily_Quest_InGame& Build(Object& object, Type_Mission_Daily slot);
    explicit Item_Daily_Quest_InGame(Type_Mission_Daily slot) : Daily_Quest_Row(slot) {}

private:
    void Update_Status_Button() override;

    Ref<Object> m_Label_Complete, m_Label_Inprogress;
};
