// Sells one booster, for gems or for a video, when its empty button is tapped. The match goes on behind it.
#pragma once

#include "foundation/base_ui.h"

class UI_Buy_Item_Support : public Base_UI {
public:
    static UI_Buy_Item_Support& Build(Object& object);

    using Base_UI::Open_UI;
    void Open_UI(Item_Support& item_Support) override;

    void _Btn_Buy_By_Gem_OnClick();
    void _Btn_Buy_Buy_Ads_OnClick();
    void _Btn_Close_OnClick() override;

private:
    void OnReadyOpenUI() override;

    void Show_Stock();
    void Buy_Item_Support_Success();

    Ref<Item_Support> m_Item_Support;
    Type_Item_Support m_Type_Item_Support{};
    Ref<Image> m_Icon;
    Ref<Label> m_Txt_Name, m_Txt_Des, m_Txt_Number, m_Txt_Price, m_Txt_Gems;
    Ref<Object> m_BG_Not_Enough_Gem;
};
