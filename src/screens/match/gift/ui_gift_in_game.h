// The offer behind the gift box: free the first time it is shown in a match, and for a video after that.
#pragma once

#include "foundation/base_ui.h"

class UI_Gift_In_Game final : public Base_UI {
public:
    static UI_Gift_In_Game& Build(Object& object);

    void _Btn_Free_On_Click();
    void _Btn_Ads_OnClick();
    void _Btn_Close_OnClick() override;
    void On_Ready_Receive_Reward(bool is_Success);

private:
    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;
    void on_disable() override { cancel_calls("Update_Status_Button"); }
    // Looks at the adverts again, on game time, only until a video is there.
    void Update_Status_Button();

    Ref<Group> m_Canvas_Group;
    Ref<Object> m_Btn_Ads, m_Btn_Free;
    std::vector<Ref<Object>> m_All_Bg_No_Ads;
    bool m_Is_Receive_Free_Box = false;
};
