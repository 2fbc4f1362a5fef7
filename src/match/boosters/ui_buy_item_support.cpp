/*
 * Fills the popup for the booster whose button opened it and completes the sale. Both ways of
 * paying end in Buy_Item_Support_Success, which adds one to the saved stock, refreshes the button
 * and closes the popup. The adverts answer through callbacks, by which time the popup may be gone,
 * so these hold a weak reference and test it first.
 */
#include "match/boosters/ui_buy_item_support.h"

#include "foundation/data/content.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "match/boosters/item_support.h"
#include "screens/match/alerts/ui_alert_ingame.h"
#include "screens/widgets/kit.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_event.h"

namespace {

const Data_Item_Support& Record_Of(Type_Item_Support type) {
    return content().boosters.Get_Data_Item_Support(type);
}

}  // namespace

void UI_Buy_Item_Support::Open_UI(Item_Support& item_Support) {
    // Button and type are stored before the plain Open_UI, because OnReadyOpenUI reads both.
    m_Item_Support = item_Support;
    m_Type_Item_Support = item_Support.Get_Type_Item_Support();
    Open_UI();
}

void UI_Buy_Item_Support::OnReadyOpenUI() {
    // With no button to sell for, or one that has since gone, the popup closes itself.
    if (!m_Item_Support) return Close_UI();
    const Data_Item_Support& booster = Record_Of(m_Type_Item_Support);
    m_Icon->set_sprite(content().match_Sprites.Get_Icon_Item_Support(m_Type_Item_Support));
    kit::Set_Words(*m_Txt_Name, booster.m_Name);
    kit::Set_Words(*m_Txt_Des, booster.m_Des);
    MyExtensions::Set_Text(m_Txt_Price, booster.m_Price);
    Show_Stock();
}

void UI_Buy_Item_Support::Show_Stock() {
    MyExtensions::Set_Text(m_Txt_Number, DataSaved::Get_Sum_Item_Support(m_Type_Item_Support));
    MyExtensions::Set_Text(m_Txt_Gems, DataSaved::Get_Sum_Coin());
    // The exact price is enough: at a price of 50, 50 gems leave the cover off and 49 put it on.
    // The purchase below compares the same way.
    m_BG_Not_Enough_Gem->set_active(DataSaved::Get_Sum_Coin() < Record_Of(m_Type_Item_Support).m_Price);
}

void UI_Buy_Item_Support::_Btn_Buy_By_Gem_OnClick() {
    SoundController::Play_Sound_Clicks();
    const int price = Record_Of(m_Type_Item_Support).m_Price;
    if (DataSaved::Get_Sum_Coin() < price) return UI_Alert_InGame::Instance->Play_Anim_Not_Enough_Gem();
    DataSaved::Decrease_Coin(price, true);
    Buy_Item_Support_Success();
    Firebase_Event::Log_Event_Buy_Item(m_Type_Item_Support);
}

void UI_Buy_Item_Support::_Btn_Buy_Buy_Ads_OnClick() {
    SoundController::Play_Sound_Clicks();
    if (!Ads_Controller::Is_Avable_Video()) return UI_Alert_InGame::Instance->Play_Anim_Not_Connect();
    Ads_Controller::Show_Video_Reward([self = Ref(*this)](bool is_Earned) {
        // A video that did not earn its reward adds nothing and leaves the popup open.
        if (!is_Earned || !self) return;
        self->Buy_Item_Support_Success();
        Firebase_Event::Log_Buy_Item_By_Ads(self->m_Type_Item_Support);
    });
}

void UI_Buy_Item_Support::Buy_Item_Support_Success() {
    DataSaved::Increase_Sum_Item_Support(m_Type_Item_Support, 1);
    m_Item_Support->Update_UI();
    Close_UI();
}

void UI_Buy_Item_Support::_Btn_Close_OnClick() {
    Ads_Controller::Show_IntertitalClose([self = Ref(*this)] {
        // The base's version is named outright: a plain call would be dispatched to this override
        // again and ask for another advert instead of closing.
        if (self) self->Base_UI::_Btn_Close_OnClick();
    });
}
