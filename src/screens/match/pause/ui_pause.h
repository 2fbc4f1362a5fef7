// Freezes the match until the player goes on with it, or gives it up and goes home unrewarded.
#pragma once

#include "foundation/base_ui.h"

class UI_Pause : public Base_UI {
public:
    static UI_Pause& Build(Object& object, Object& joystick);

    void _Btn_Continue_On_Click();
    void _Btn_Home_On_Click();

private:
    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;

    Ref<Object> m_Obj_Btn_Joystick;
    bool is_Btn_Joystick_Active = false;  // when the popup opened
};
