// The daily quests at home, where the player sets out for one or claims its gems.
#pragma once

#include "screens/home/daily_quests/daily_quest_popup.h"

// Declares the home form of the shared daily quest popup and the row that goes with it. A row is
// built for one mission slot and keeps the popup it belongs to, and the popup lends out its reward
// flight through a getter.
class Canvas_Home;
class Reward_Flight;

class UI_Daily_Quest final : public Daily_Quest_Popup {
public:
    static UI_Daily_Quest& Build(Object& object, const Canvas_Home& canvas);

    void _Btn_Go_OnCLick(Type_Quest_Daily quest);
    // Dereferences the reference as it stands, so it has to be set before anyone asks for the
    // flight.
    Reward_Flight& Get_Reward_Flight() const { return *m_Reward_Flight; }

private:
    void On_Ready_Go_To_Waiting_Room(Type_Quest_Daily quest);

    Ref<Reward_Flight> m_Reward_Flight;
};

class Item_Daily_Quest final : public Daily_Quest_Row {
public:
    static Item_Daily_Quest& Build(Object& object, UI_Daily_Quest& popup, Type_Mission_Daily slot);
    Item_Daily_Quest(UI_Daily_Quest& popup, Type_Mission_Daily slot) : Daily_Quest_Row(slot), m_UI_Daily_Quest(popup) {}

private:
    bool Is_All_Or_Nothing() const override;
    void Update_Status_Button() override;
    void _Btn_Go_On_Click();
    void _Btn_Claim_On_Click();

    Ref<UI_Daily_Quest> m_UI_Daily_Quest;
    Ref<Object> m_Obj_Btn_Go, m_Obj_Btn_Claim, m_Label_Complete;
};
