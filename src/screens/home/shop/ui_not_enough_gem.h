// Says which currency a purchase lacks, and offers the way to the shop.
#pragma once

#include "foundation/base_ui.h"

class UI_Not_Enough_Gem final : public Base_UI {
public:
    static UI_Not_Enough_Gem& Build(Object& object);

    using Base_UI::Open_UI;
    // Shows the currency that it showed last.
    void Open_UI(From_UI from_UI) override { Open_UI(from_UI, m_Type_Money); }
    void Open_UI(From_UI from_UI, Type_Money type_Money) override { Open_UI(From_UI::None, from_UI, type_Money); }
    // The two openers are handed on to the shop.
    void Open_UI(From_UI prev_UI, From_UI from_UI, Type_Money type_Money) override;

private:
    void OnReadyOpenUI() override;
    void _Btn_Get_More_OnClick();

    Type_Money m_Type_Money = Type_Money::Coin;
    From_UI m_From_UI = From_UI::UI_Home;
    From_UI m_Prev_UI = From_UI::None;
    Ref<Object> m_Icon_Gems, m_Icon_Moneys, m_Icon_Card;  // each a picture with its words
};
