// The energy counter, which also gives energy back: one every half hour, counted from a saved time, so the hours the
// game was closed count too.
#pragma once

#include "foundation/prelude.h"

class Show_Energy_Number final : public Component {
public:
    static constexpr int m_Total_Time_Count_Down = 30 * 60;  // seconds for one energy

    struct Setup {
        Ref<Label> m_Txt_Energy;
        Ref<Object> m_Obj_Infinity_Energy;
        Ref<Object> m_Obj_Layout_Time;  // holds the countdown
        Ref<Label> m_Value_Time_Count_Down;
    };

    explicit Show_Energy_Number(Setup setup) : m_Setup(setup) {}

    void _Btn_Item_On_Click();

private:
    void on_enable() override;
    void on_disable() override;

    void Load_Data();
    void Make_Counter();
    void Update_UI();

    Setup m_Setup;
    Tween m_Counter_Timer;
};

bool Is_Energy_Full();
