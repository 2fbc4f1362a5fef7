/*
 * Runs the tile of a reward pack: it finds the pack when the shop refreshes, hands clicks to the
 * shop, and plays effects from its heap.
 */
#include "screens/home/shop/item_shop.h"

#include "foundation/components/coin_effect.h"
#include "foundation/data/content.h"
#include "foundation/sound_controller.h"
#include "screens/home/reward_flight.h"
#include "screens/home/shop/ui_shop.h"
#include "services/analytics/firebase_event.h"

void Item_Shop::OnReadyUpdateUI() {
    Set_Active_Parent(true);
    model_Pack = &content().shop.Get_Model_Pack(m_Type_Pack);
}

void Item_Shop::Count(Ref<CoinEffect> effect, int start, int end, Action onComplete) const {
    // With no effect set, onComplete is dropped without being called.
    if (effect) effect->AddCoins(m_Heap->position(), start, end, std::move(onComplete));
}

void Item_Shop::Play_Anim_Coin_Effect(int gems) {
    m_CoinEffect->Play(Type_Reward::Coin, gems, m_Heap->position());
}

void Item_Shop::_Btn_Item_On_Click() {
    SoundController::Play_Sound_Clicks();
    Firebase_Event::Log_Event_SHOP_CLICK_SHOW(m_Type_Pack);
    // model_Pack is null until OnReadyUpdateUI has run, so that must come before the first click.
    m_UI_Shop->On_Item_Shop_Click(*this, *model_Pack);
}
