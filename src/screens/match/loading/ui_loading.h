// Covers the match while it is being built, and for a few seconds at least. It runs on real time, because the result
// screen also raises it over a frozen match.
#pragma once

#include "foundation/base_ui.h"

class UI_Loading final : public Base_UI {
public:
    // It takes the map's touch away while it is up.
    static UI_Loading& Build(Object& object, Object& touch);

    using Base_UI::Open_UI;
    // `action` runs once, as the overlay closes.
    void Open_UI(Action action) override;
    void Set_Status_Loading(Status_Loading_In_Game status);
    // Closes now, or when the least time has run out.
    void Close_UI() override;

private:
    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;
    void on_disable() override;

    void Check_Close_Loading();
    void Show_Progress(float share);
    Routine Play_Aim_Loading();

    Ref<Object> m_Obj_Touch;
    Ref<Image> m_Progress;
    Ref<Label> m_Label_Loading, m_Anim_Label_Loading;
    Ref<Object> m_Obj_Runners;  // they keep up with the end of the bar

    float m_Speed_Anim = 0.4f;  // seconds from one dot to the next
    float m_Time_Loading = 0;   // the least seconds on the screen
    float m_Curr_Time = 0;
    bool m_Is_Ready_Close_Loading = false;  // the least time has run out
    bool m_Is_Load_Data_Game_Done = false;  // the owner has asked to close
    Tween m_Tween_Delay_Check_Loading, m_Tween_Loading_After;
    Action m_Action_Loading_Done;
};
