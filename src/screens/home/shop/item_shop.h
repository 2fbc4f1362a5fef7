// The tile of a pack. The only pack on offer is a handful of gems for a video.
#pragma once

#include "foundation/data/home_types.h"
#include "foundation/prelude.h"

class Reward_Flight;
class UI_Shop;

class Item_Shop final : public Component {
public:
    static Item_Shop& Build(Object& object, UI_Shop& shop, Reward_Flight& flight);

    void Show_No_Ads(bool is_Shown) { m_Bg_No_Ads->set_active(is_Shown); }
    // Flies gems that have been credited to their counter.
    void Play_Anim_Coin_Effect(int gems);

private:
    void _Btn_Item_On_Click();

    Type_Pack m_Type_Pack = Type_Pack::Pack_Free_Gem;
    Ref<UI_Shop> m_UI_Shop;
    Ref<Object> m_Bg_No_Ads, m_Heap;
    Ref<Reward_Flight> m_CoinEffect;
};
