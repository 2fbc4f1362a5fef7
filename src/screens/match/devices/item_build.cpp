/*
 * Runs the build menu's cards and tabs. UI_Build fills a card through Set_Data, and a tap on it
 * goes through the checks, pays, and reports the purchase back to UI_Build. The overrides add the
 * lesson and the device limit to what Item_Upgrade does. While a lesson names a device, its card
 * can be bought and the tabs are locked.
 */
#include "screens/match/devices/item_build.h"

#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "match/players/build_rules.h"
#include "match/players/data_player.h"
#include "screens/match/devices/ui_build.h"

void Item_Build::Set_Data(Type_Character type_Character, const Model_Tab_Buy_Turret& entry, bool is_Show) {
    object().set_name("Item_" + Enum_Name(entry.type_Turret));
    m_Type_Character = type_Character;
    m_Model_Info_Turret = My_Utils::Get_Data_Info_Turret(*entry.data_Info_Turret, 0);
    m_Limit.Set_Data(m_UI_Build->Get_Type_Player(), entry.type_Turret, entry.type_Buy_Turret, entry.number_Limited);
    m_Is_Show = is_Show;
    // Comes last, because the refresh reads the model and m_Is_Show set above.
    On_Ready_Update_UI();
}

void Item_Build::On_Ready_Update_UI() {
    Item_Upgrade::On_Ready_Update_UI();
    m_Layout_Inactive->set_active(!m_Is_Show);
    // Set after the base class's refresh, so this decides whether the hand is seen.
    m_Obj_Anim_Tut_Hand->set_active(m_Is_Show && Check_Condition_Tut());
}

bool Item_Build::Check_Condition_Tut() const {
    return m_Model_Info_Turret.type_Turret == m_UI_Build->Get_Lesson_Device();
}

bool Item_Build::Is_Capped() const {
    return m_Limit.Is_Reached() && !Device_Limit::Is_Waived(m_Model_Info_Turret.type_Turret);
}

bool Item_Build::Check_Can_Buy_Or_Upgrade_Item() const {
    // The lesson's device skips both the base class's check and the limit; any other device must
    // pass both.
    return Check_Condition_Tut() || (Item_Upgrade::Check_Can_Buy_Or_Upgrade_Item() && !Is_Capped());
}

void Item_Build::_Btn_Item_OnClick() {
    if (!m_UI_Build->Get_Is_Ready_Clickable()) return;
    // A tile that has gone would take the price for a device that is never built.
    if (!m_UI_Build->Has_Tile()) return m_UI_Build->Close_UI();
    // A refused purchase leaves the menu open, unlike a lost tile, which closes it.
    if (!Check_Can_Buy_Or_Upgrade_Item()) return;

    const Type_Turret kind = m_Model_Info_Turret.type_Turret;
    Data_Player& owner = Data_Player::Of_Slot(m_UI_Build->Get_Type_Player());
    My_Utils::Increase_Number_Turret(owner, kind);
    owner.Pay(Get_Price_To_Pay());
    // A purchase made while a free upgrade is held uses up one of the count behind it.
    if (My_Utils::Has_Free_Upgrade()) DataSaved::Decrease_Count_Other_Player_Die(1);
    m_UI_Build->On_Buy_Turret_Success(kind);
}

void Item_Tab_Build::Update_Status(Status_Item status) const {
    m_Obj_Selected->set_active(status == Status_Item::Active);
    m_Obj_UnSelected->set_active(status == Status_Item::In_Active);
}

void Item_Tab_Build::_Btn_Tab_OnClick() {
    if (m_UI_Build->Get_Lesson_Device() != Type_Turret::None) return;
    SoundController::Play_Sound_Clicks();
    m_UI_Build->Btn_Tab_OnClick(m_Type_Tab);
}
