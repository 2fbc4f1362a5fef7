/*
 * Sells one booster for gems. The price is worked out at each use from the saved lesson flags, so
 * the caption, the cover and the payment follow the same rule. A click pays, adds one to the
 * stock, closes the lesson if it is still open, then redraws and animates.
 */
#include "screens/home/shop/item_shop_support.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/shop/ui_shop.h"
#include "screens/home/shop/wallet.h"
#include "services/analytics/firebase_event.h"

Item_Shop_Support::Item_Shop_Support(Type_Item_Support booster)
    : Shop_Tile(Type_Money::Coin),
      m_Type_Item_Support(booster),
      m_Data_Item_Support(content().boosters.Get_Data_Item_Support(booster)) {}

bool Item_Shop_Support::Check_Condition_Tut_Home_Buy_Item_Door() {
    return DataSaved::Get_Complete_Tut_Use_Item() && !DataSaved::Get_Complete_Tut_Home_Buy_Item_Door();
}

bool Item_Shop_Support::Is_Free() const {
    // Free only between two saved flags: the lesson on using an item is done and the one on buying
    // the shield is not. Other boosters keep their price throughout.
    return m_Type_Item_Support == Type_Item_Support::Door_Protect && Check_Condition_Tut_Home_Buy_Item_Door();
}

Model_Type_Money Item_Shop_Support::Price() const {
    return {Is_Free() ? 0 : m_Data_Item_Support.m_Price, Type_Money::Coin};
}

void Item_Shop_Support::Update_UI() {
    MyExtensions::Set_Text(m_Txt_Number, DataSaved::Get_Sum_Item_Support(m_Type_Item_Support));
    m_Txt_Price->set_text(Wallet::Price_Text(Price()));
    m_Obj_Bg_InActive->set_active(!Wallet::Can_Pay(Price()));
    m_Obj_Tut_Hand->set_active(Is_Free());
}

void Item_Shop_Support::_Btn_Item_OnClick() {
    SoundController::Play_Sound_Clicks();
    if (!Wallet::Try_Pay(Price())) return Report_Shortage();
    // Counted before the shop opens afresh, so that the free shield, which changes no gems, shows in its redraw.
    DataSaved::Increase_Sum_Item_Support(m_Type_Item_Support, 1);
    Firebase_Event::Log_Event_Buy_Item(m_Type_Item_Support);
    // Any booster ends the lesson; opening the shop afresh starts the next one.
    if (!DataSaved::Get_Complete_Tut_Home_Buy_Item_Door()) {
        // Saved before the shop opens, because the shop reads this flag to tell whether the repair
        // lesson is due and whether to slide its page.
        DataSaved::Set_Complete_Tut_Home_Buy_Item_Door(true);
        Canvas_Home::Instance->m_UI_Shop->Open_UI(From_UI::None, From_UI::UI_Home, Type_Tab_Shop_Update_V070::ITEM,
                                                  Type_Money::Money, false);
    }
    // The price is worked out afresh here: a shield just sold for 0 goes back to its record's
    // price and loses the hand.
    Update_UI();
    m_Anim_Goods->play("Bought");
}
