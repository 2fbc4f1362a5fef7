/*
 * Builds and fills the skin row from the character, skin and price that the details page hands to
 * Set_Data. On_Ready_Update_UI works out a status from the save and shows the one control that
 * fits it: buy, wear or the worn mark. Swapping and wearing go back through UI_Info_Skin, which
 * ends by calling Set_Data again.
 */
#include "screens/home/characters/layout_skin.h"

#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/characters/ui_info_skin.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/home/shop/wallet.h"
#include "screens/widgets/kit.h"
#include "services/analytics/firebase_event.h"

namespace {

using Skin_Status = Status_Item_Shop_Character;

}  // namespace

Layout_Skin& Layout_Skin::Build(Object& object, UI_Info_Skin& details) {
    auto& self = object.add<Layout_Skin>();
    self.m_UI_Info_Skin = details;
    object.set_name("Layout_Skin");
    const auto row = kit::Edit(object).Size(210, 330);

    const auto swap = kit::Medallion(row, "Btn_Change_Skin", "icons/refresh", {"Skin", "Trang phục"}, 160)
                          .Top(0)
                          .On_Click(self, &Layout_Skin::_Btn_Change_Skin_On_Click);
    kit::Icon(swap, "Swap", "icons/refresh", 56).Top_Right(-8, -4);
    self.m_Icon_Character = swap.icon;

    const auto buttons = kit::Box(row, "Buttons").Size(210, 110).Bottom(0);
    self.m_Layout_Button = buttons;
    const auto buy = kit::Button(buttons, "Btn_Buy_Skin", "").Fill().Icon("icons/gem", 52).Type(kit::kCounterType);
    self.m_Obj_Btn_Buy = buy.On_Click(self, &Layout_Skin::_Btn_Buy_On_Click);
    self.m_BG_In_Active_Btn_Buy = buy.Cover("Too_Dear");
    self.m_Txt_Price = buy.caption;
    self.m_Obj_Btn_Equip = kit::Button(buttons, "Btn_Wear_Skin", {"Wear", "Mặc"}, kit::Hue::Blue)
                               .Fill()
                               .Type(kit::kCounterType)
                               .On_Click(self, &Layout_Skin::_Btn_Equipped_OnClick);
    const auto worn = kit::Chip(buttons, "Skin_Worn", {"Worn", "Đang mặc"}).Top(4);
    kit::Icon(worn, "Tick", "icons/tick", 32).object().set_sibling_index(0);
    self.m_Obj_Btn_Equipped = worn;
    return self;
}

void Layout_Skin::Set_Data(Type_Character type_Character, bool is_Skin_2, int price_unlock) {
    m_Type_Character = type_Character;
    m_Is_Skin_2 = is_Skin_2;
    m_Price = {price_unlock, Type_Money::Coin};
    On_Ready_Update_UI();
}

// With no second skin the whole row is hidden and its fields keep their last contents until a
// character that has one comes along.
void Layout_Skin::On_Ready_Update_UI() {
    object().set_active(Has_Second_Skin());
    if (!Has_Second_Skin()) return;
    m_Icon_Character->set_sprite(
        content().home_Sprites.Get_Icon_Skin_Small_Character_Reflect(m_Type_Character, m_Is_Skin_2));
    // Skins are sold and worn only for a character that the player owns. Until then the picture
    // still previews the other skin.
    m_Layout_Button->set_active(DataSaved::Get_Skin_Character_Bought(m_Type_Character));
    Update_Status_Item();
    m_Obj_Btn_Buy->set_active(m_Status_Item == Skin_Status::Normal);
    m_Obj_Btn_Equip->set_active(m_Status_Item == Skin_Status::Bought);
    m_Obj_Btn_Equipped->set_active(m_Status_Item == Skin_Status::Selected);
    m_Txt_Price->set_text(Wallet::Price_Text(m_Price));
    m_BG_In_Active_Btn_Buy->set_active(!Wallet::Can_Pay(m_Price));
}

// Worn is tested before owned. Say the first skin is worn and the second is not bought: with the
// second on show both tests fail, which gives Normal and the buy button; with the first on show
// the result is Selected. The first skin counts as owned without a look at the save.
void Layout_Skin::Update_Status_Item() {
    const bool is_Worn = m_Is_Skin_2 == DataSaved::Get_Is_Using_Skin_2(m_Type_Character);
    const bool is_Owned = !m_Is_Skin_2 || DataSaved::Get_Is_Bought_Skin_2(m_Type_Character);
    m_Status_Item = is_Worn ? Skin_Status::Selected : is_Owned ? Skin_Status::Bought : Skin_Status::Normal;
}

void Layout_Skin::_Btn_Change_Skin_On_Click() {
    SoundController::Play_Sound_Clicks();
    m_UI_Info_Skin->Swap_Skin();
}

// Only ownership is saved here, so the refreshed row offers to wear the skin. A failed payment
// leaves before that.
void Layout_Skin::_Btn_Buy_On_Click() {
    SoundController::Play_Sound_Clicks();
    if (!Wallet::Try_Pay(m_Price)) return UI_Notice::Play_Anim_Not_Enough_Gems();
    DataSaved::Set_Is_Bought_Skin_2(m_Type_Character, true);
    On_Ready_Update_UI();
    Firebase_Event::Log_Event_Buy_Skin_Character(m_Type_Character);
}

void Layout_Skin::_Btn_Equipped_OnClick() {
    SoundController::Play_Sound_Clicks();
    // Must be saved before OnReadyOpenUI, which rereads the worn skin from the save and would
    // otherwise bring back the old one.
    DataSaved::Set_Is_Using_Skin_2(m_Type_Character, m_Is_Skin_2);
    m_UI_Info_Skin->OnReadyOpenUI();
    Canvas_Home::Instance->m_UI_Home->Update_UI_Shop_Character();
}
