// The perk's choice of a device as the human lies down: one card is free and two cost a video. The match is frozen
// until the last choice is made.
#pragma once

#include <vector>

#include "foundation/base_ui.h"
#include "screens/match/device_choice/item_select_turret.h"

class UI_Select_Turret : public Base_UI {
public:
    static constexpr int kCards = 3;

    static UI_Select_Turret& Build(Object& object);

    using Base_UI::Open_UI;
    // `total_Open` is the number of choices in a row.
    void Open_UI(int total_Open) override;

    void On_Item_Click(const Model_Item_Select_Turret& item_Select);

private:
    void OnReadyOpenUI() override;

    static std::vector<Model_Item_Select_Turret> Draw_Offers();
    void Take(const Model_Item_Select_Turret& offer);
    void On_Closed();

    std::vector<Ref<Item_Select_Turret>> m_All_Item_Select_Turret;
    Ref<Animator> m_Anim_Layout;
    int m_Total_Open = 0;  // this choice included
    bool m_Is_Ready_Open_UI = false;
    bool m_Is_Lock_Click = false;  // a choice has been made
};
