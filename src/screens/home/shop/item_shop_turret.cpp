/*
 * Sells one device for the currency that its record names. The shop turns the lesson on and off
 * through Show_Tut_Buy_Item; while it is on, the price shows as 0 and a click skips the payment.
 * Either kind of click adds one to the stock, redraws and animates.
 */
#include "screens/home/shop/item_shop_turret.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "foundation/data/data_shop.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/hub/tutorial_spotlight.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/shop/ui_shop.h"
#include "screens/home/shop/wallet.h"
#include "services/analytics/firebase_event.h"

Item_Shop_Turret::Item_Shop_Turret(const Data_Item_Shop_Turret& record)
    : Shop_Tile(record.m_Price.m_Type_Money), m_Type_Turret(record.m_Type_Turret), m_Model_Price(record.m_Price) {}

void Item_Shop_Turret::Update_UI() {
    const Model_Type_Money price{m_Is_Show_Tut ? 0 : m_Model_Price.m_Price, m_Model_Price.m_Type_Money};
    const int m_Sum_Turret_Bought = DataSaved::Get_Sum_Item_Shop_Turret(m_Type_Turret);
    m_Txt_Price->set_text(Wallet::Price_Text(price));
    m_Obj_Bg_InActive->set_active(!Wallet::Can_Pay(price));
    MyExtensions::Set_Text(m_Txt_Number, m_Sum_Turret_Bought);
    // In the lesson the coloured badge shows even at a count of 0.
    m_Obj_Number_On->set_active(m_Is_Show_Tut || m_Sum_Turret_Bought > 0);
    // Reads back the flag set just above, so the two badges are never on together.
    m_Obj_Number_Off->set_active(!m_Obj_Number_On->active_self());
    m_Tut_UI_Hand_Buy_Repair->set_active(m_Is_Show_Tut);
}

void Item_Shop_Turret::Show_Tut_Buy_Item(bool is_Show_Tut) {
    m_Is_Show_Tut = is_Show_Tut;
    Update_UI();
}

void Item_Shop_Turret::_Btn_Item_On_Click() {
    SoundController::Play_Sound_Clicks();
    // In the lesson the test stops at its first half, so Try_Pay is not called and nothing is
    // taken.
    if (!m_Is_Show_Tut && !Wallet::Try_Pay(m_Model_Price)) return Report_Shortage();
    DataSaved::Increase_Sum_Item_Shop_Turret(m_Type_Turret, 1);
    if (m_Is_Show_Tut) {
        Finish_Lesson();
    } else {
        Firebase_Event::Log_Event_Buy_Turret(m_Type_Turret);
    }
    Update_UI();
    m_Anim_Goods->play("Bought");
}

void Item_Shop_Turret::Finish_Lesson() {
    const Canvas_Home& canvas = *Canvas_Home::Instance;
    // Saved before the shop's update, which then finds the lesson over and switches m_Is_Show_Tut
    // off, so the next click has to pay.
    DataSaved::Set_Complete_Tut_Home_Shop_Item_Repair(true);
    canvas.m_UI_Shop->Update_UI_Item_Turret_Repair();
    DataSaved::Set_Complete_Tut_Back_Shop(true);
    // The spotlight on the home tab is shown once; with its flag saved, the method ends here.
    if (Database::instance->GetTutHome()) return;
    Database::instance->SetTutHome(true);
    canvas.m_UI_Home->Show_Tut_Shop_Item(Tutorial_Spotlight::kHome);
}
