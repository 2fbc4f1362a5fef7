// Freezes the match as the human's door falls, and offers to mend it for gems or for a video. Closing it in any other
// way lets the door go.
#pragma once

#include "foundation/base_ui.h"

class UI_Fix_Door_Now : public Base_UI {
public:
    static UI_Fix_Door_Now& Build(Object& object);

    // In gems. `number_Save` counts the repairs that the door has left, so the price rises.
    static int Get_Price(int number_Save);

    using Base_UI::Open_UI;
    void Open_UI(Action action_Success, Action action_Fail, int number_Save) override;

    void _Btn_Fix_By_Gem_OnClick();
    void _Btn_Fix_By_Ads_OnClick();

private:
    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;

    // On game time, which the offer itself has stopped: in effect the cover is set as the offer opens.
    Routine Loop_Check_BG_No_Ads();
    void On_Video_Ended(bool is_Rewarded);
    void Fix_Door_Success();
    // An offer has exactly one outcome.
    bool Is_Undecided() const { return static_cast<bool>(m_Action_Fix_Door_Success); }
    void Decide(Action outcome);

    Ref<Label> m_Txt_Value_Coin, m_Txt_Sum_Coin;
    Ref<Object> m_Obj_BG_No_Ads, m_Bg_Enough_Gem;
    Action m_Action_Fix_Door_Success, m_Action_Fix_Door_Fail;
    int m_Number_Save = 0;
    int m_Price_Coin = 0;
};
