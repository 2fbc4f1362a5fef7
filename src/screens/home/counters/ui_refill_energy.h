// The popup that sells energy: a full meter for gems, or one for a video.
#pragma once

#include "foundation/base_ui.h"

class UI_Refill_Energy final : public Base_UI {
public:
    static UI_Refill_Energy& Build(Object& object);

    // Runs `action` at once when there is energy to play with, and otherwise offers a refill first.
    static void With_Energy(Action action);

    using Base_UI::Open_UI;
    // The action carries on what the player was doing. Only a refill by video runs it.
    void Open_UI(Action action_Watch_Ads_Success) override;

private:
    static constexpr int m_Price_Coin = 20;

    void OnReadyOpenUI() override;
    void Play_Anim_Close_UI() override;

    void _Btn_Refill_By_Coin();
    void _Btn_Refill_By_Ads();
    void On_Video_Watched();

    Ref<Label> m_Txt_Price_Coin, m_Txt_Meter;
    Ref<Image> m_Meter;
    Ref<Animator> m_Anim_Popup;
    Action m_Action_Watch_Ads_Success;
};
