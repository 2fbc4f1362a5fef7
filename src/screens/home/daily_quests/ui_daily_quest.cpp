/*
 * Handles the two buttons of a home quest row. Go passes through the energy check, sets up a story
 * match that can advance the quest, and leaves for the waiting room. Claim pays the gems, records
 * the claim and then refreshes the row and the home's alert.
 */
#include "screens/home/daily_quests/ui_daily_quest.h"

#include "engine/ui/label.h"
#include "foundation/data/data_daily_quest.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/counters/ui_refill_energy.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/leave_for_waiting_room.h"
#include "screens/home/reward_flight.h"

void UI_Daily_Quest::_Btn_Go_OnCLick(Type_Quest_Daily quest) {
    // The match is set up only inside the callback, so nothing is changed before the energy check
    // lets the player go.
    UI_Refill_Energy::With_Energy([this, quest] { On_Ready_Go_To_Waiting_Room(quest); });
}

void UI_Daily_Quest::On_Ready_Go_To_Waiting_Room(Type_Quest_Daily quest) {
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story);
    // Equips the character drawn with today's quests; for other quests the player's own choice
    // stays.
    if (quest == Type_Quest_Daily::Win_And_Use_Character)
        DataSaved::Set_Skin_Character_Equipped(DataSaved::Get_Type_Character_Mission_Daily());
    // Survive quests count only on the newest night, so that is the one to load.
    DataSaved::Set_Current_Loading_Level(DataSaved::Get_Max_Level_Unlocked_Index());
    Leave_For_Waiting_Room(*this);
}

// A device's level means nothing between matches.
bool Item_Daily_Quest::Is_All_Or_Nothing() const {
    using enum Type_Quest_Daily;
    const Type_Quest_Daily kind = Get_Quest().m_Type_Quest_Daily;
    return kind == Upgrade_Door_LV_8 || kind == Upgrade_Bed_LV_8 || kind == Energy_Tower_LV_3 ||
           kind == Build_1_Of_2_Turret;
}

// Exactly one part shows: the stamp once claimed, the claim button when complete, otherwise Go.
void Item_Daily_Quest::Update_Status_Button() {
    const bool is_Claimed = DataSaved::Get_Is_Claimed_Mission_Daily(m_Type_Mission_Daily);
    m_Label_Complete->set_active(is_Claimed);
    m_Obj_Btn_Claim->set_active(!is_Claimed && Is_Complete());
    m_Obj_Btn_Go->set_active(!is_Claimed && !Is_Complete());
}

void Item_Daily_Quest::_Btn_Go_On_Click() {
    SoundController::Play_Sound_Clicks();
    m_UI_Daily_Quest->_Btn_Go_OnCLick(Get_Quest().m_Type_Quest_Daily);
}

void Item_Daily_Quest::_Btn_Claim_On_Click() {
    // Stops a second tap from paying again.
    if (!Is_Complete() || DataSaved::Get_Is_Claimed_Mission_Daily(m_Type_Mission_Daily)) return;
    SoundController::Play_Sound_Clicks();
    const int gems = Get_Quest().m_Reward.number;
    // The gems and the claim are saved before the flight, which is only for show.
    Reward_Flight::Credit(Type_Reward::Coin, gems);
    DataSaved::Set_Is_Claimed_Mission_Daily(m_Type_Mission_Daily, true);
    m_UI_Daily_Quest->Get_Reward_Flight().Play(Type_Reward::Coin, gems, m_Txt_Reward->position());
    Update_Status_Button();
    Canvas_Home::Instance->Get_UI_Home().Update_Status_Alert_Quest();
}
