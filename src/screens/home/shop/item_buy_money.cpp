/*
 * Sells a fixed heap of blood for gems. While it is enabled, the tile follows gem changes and
 * covers its button when the price can't be paid. A click pays, credits the blood, and only then
 * plays the flight.
 */
#include "screens/home/shop/item_buy_money.h"

#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/home/reward_flight.h"
#include "screens/home/shop/wallet.h"
#include "services/analytics/firebase_event.h"

void Item_Buy_Money::on_enable() {
    saved_channels().m_Live_Data_Coin_Change.Listen(*this, &Item_Buy_Money::Update_UI);
}

void Item_Buy_Money::on_disable() {
    saved_channels().m_Live_Data_Coin_Change.Stop_Listening(*this);
    // Blood that is still in the air would leave the counter behind.
    DataSaved::Notify_Data_Money_Change();
}

void Item_Buy_Money::Update_UI() {
    m_BG_Inactive->set_active(!Wallet::Can_Pay(kPrice));
}

void Item_Buy_Money::_Btn_Item_OnClick() {
    SoundController::Play_Sound_Clicks();
    if (!Wallet::Try_Pay(kPrice)) return UI_Notice::Play_Anim_Not_Enough_Gems();
    // Credited before the flight starts, so the purchase does not hang on the animation.
    Reward_Flight::Credit(Type_Reward::Money, kBlood);
    m_Money_Effect->Play(Type_Reward::Money, kBlood, m_Heap->position());
    Firebase_Event::Log_Event_Buy_Money();
}
