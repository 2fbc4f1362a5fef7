// The small box beside a chest that gives the odds of its characters, by their stars. Scrolling the page, or a tap on
// the box, puts it away.
#pragma once

#include "foundation/base_ui.h"

struct Item_Detail_Info_Chest {
    void Set_Data(Type_Chest_Rank chest) const;
    void Set_Text_Chest(int stars_One, int stars_Two, int rate_One, int rate_Two) const;

    Ref<Label> m_NumberStar_One, m_NumberStar_Two, m_Rate_One, m_Rate_Two;
};

class UI_Detail_Shop_Chest final : public Base_UI {
public:
    // `object` is a sibling of the chest tiles, which scroll in `page`.
    static UI_Detail_Shop_Chest& Build(Object& object, ScrollView& page);

    using Base_UI::Open_UI;
    void Open_UI(Item_Shop_Chest& chest) override;

private:
    void OnReadyOpenUI() override;
    void Auto_Close_When_Scrolling();

    Ref<Item_Shop_Chest> m_Item_Shop_Chesst;
    Item_Detail_Info_Chest m_Item_Detail_Info_Chest;
    Ref<ScrollView> scrollView;
    Ref<Object> BgInfo;
    Tween anim;
};
