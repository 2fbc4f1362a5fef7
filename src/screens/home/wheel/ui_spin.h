// The prize wheel: one spin is free every four hours, and any other costs a video. The prize is drawn before the
// player presses; the wheel only turns to it.
#pragma once

#include <span>
#include <vector>

#include "foundation/base_ui.h"

class Canvas_Home;
class Reward_Flight;

class UI_Spin final : public Base_UI {
public:
    static constexpr float kSectorDegrees = 60;

    static UI_Spin& Build(Object& object, const Canvas_Home& canvas);

    static Type_Reward Get_Currency(int sector);
    // The first sector whose running sum of chances reaches the roll, or `fallback` when none does.
    static int Find_Sector(std::span<const float> chances, int roll, int fallback);

    // Prepares the next spin, unless one is under way.
    void OnReadyOpenUI() override;

    Ref<Label> m_Value_Time_Count_Down;  // the canvas writes on it

private:
    void Play_Anim_Close_UI() override;

    void _Btn_Spin_Free_On_Click();
    void _Btn_Spin_Ads_OnClick();
    void On_Ready_Spin();
    void On_Complete_Spin();
    void Turn_Wheel(float degrees);
    void Hide_All_Button();
    int Get_Prize() const;

    int m_Index_Reward = 0;
    float m_Rotation_Z_Wheel = 0;  // where the next spin ends, in degrees
    bool m_Is_Spinning = false;

    Ref<Object> m_Wheels, m_Pointer;
    std::vector<Ref<Animator>> m_Item_Wheel;  // the prize of each sector
    Ref<Object> m_Btn_Close, m_Obj_Btn_Spin_Free, m_Obj_Btn_Spin_Ads, m_Obj_Count_Down;
    Ref<Animator> m_Anim_Popup;
    Ref<Reward_Flight> m_Reward_Flight;
};
