// The tile of a pack. The only pack on offer is a handful of gems for a video.
#pragma once

#include "foundation/data/home_types.h"
#include "foundation/prelude.h"

class CoinEffect;
class No_Video_Cover;
class Reward_Flight;
class UI_Shop;
struct Model_Pack;

class Item_Shop final : public Component {
public:
    static Item_Shop& Build(Object& object, UI_Shop& shop, Reward_Flight& flight);

    void OnReadyUpdateUI();
    void Set_Active_Parent(bool is_Active) { object().set_active(is_Active); }
    No_Video_Cover& Get_No_Video_Cover() const { return *m_Bg_No_Ads; }

    // Flies gems that have been credited to their counter.
    void Play_Anim_Coin_Effect(int gems);
    // These count up what else a pack may hold. A tile has an effect only for what is in its pack, and skips the rest.
    void Play_Anim_Energy_Effect(int start, int end, Action onComplete) {
        Count(m_Energy_Effect, start, end, std::move(onComplete));
    }
    void Play_Anim_Effect_Collect_Shield(int start, int end) { Count(m_Effect_Collect_Shield, start, end); }
    void Play_Anim_Effect_Collect_Stun(int start, int end) { Count(m_Effect_Collect_Stun, start, end); }
    void Play_Anim_Effect_Collect_Speed(int start, int end) { Count(m_Effect_Collect_Speed, start, end); }
    void Play_Anim_Effect_Collect_Thien_Thach(int start, int end) { Count(m_Effect_Collect_Thien_Thach, start, end); }
    void Play_Anim_Effect_Collect_Money(int start, int end) { Count(m_Effect_Collect_Money, start, end); }
    void Play_Anim_Effect_Collect_Key_1(int start, int end) { Count(m_Effect_Key_1, start, end); }
    void Play_Anim_Effect_Collect_Key_2(int start, int end) { Count(m_Effect_Key_2, start, end); }
    void Play_Anim_Effect_Collect_Key_3(int start, int end) { Count(m_Effect_Key_3, start, end); }

private:
    void _Btn_Item_On_Click();
    void Count(Ref<CoinEffect> effect, int start, int end, Action onComplete = {}) const;

    Type_Pack m_Type_Pack = Type_Pack::Pack_Free_Gem;
    Ref<UI_Shop> m_UI_Shop;
    const Model_Pack* model_Pack = nullptr;
    Ref<No_Video_Cover> m_Bg_No_Ads;
    Ref<Object> m_Heap;
    Ref<Reward_Flight> m_CoinEffect;
    Ref<CoinEffect> m_Energy_Effect, m_Effect_Key_1, m_Effect_Key_2, m_Effect_Key_3;
    Ref<CoinEffect> m_Effect_Collect_Shield, m_Effect_Collect_Stun, m_Effect_Collect_Speed,
        m_Effect_Collect_Thien_Thach, m_Effect_Collect_Money;  // the five boosters
};
