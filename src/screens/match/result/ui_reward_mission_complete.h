// The reward for finishing the tutorial, shown over the first night's result.
#pragma once

#include "foundation/base_ui.h"

class UI_Reward_Mission_Complete final : public Base_UI {
public:
    static constexpr int kGems = 10;

    static UI_Reward_Mission_Complete& Build(Object& object);

    using Base_UI::Open_UI;
    void Open_UI(Type_Mission_Tut) override { Open_UI(); }

    void _Btn_Claim_On_Click();
    void Check_Complete_Mission() { Close_UI(); }

private:
    void OnReadyOpenUI() override;

    Ref<Animator> m_Animator;
    bool m_Is_Waiting_Close_UI = false;
};
