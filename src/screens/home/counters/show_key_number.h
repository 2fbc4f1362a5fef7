// The countdown to the free common key, one a day. It stands still while a free key waits to be used.
#pragma once

#include "foundation/singleton.h"

class Show_Key_Number final : public Singleton<Show_Key_Number> {
public:
    static constexpr int m_Total_Time_Count_Down = 24 * 60 * 60;  // seconds for one key

    struct Setup {
        Ref<Object> m_Obj_Layout_Time;  // holds the countdown, but not this component
        Ref<Label> m_Value_Time_Count_Down;
        Ref<Label> m_Txt_Key;  // says that the key is ready
    };

    explicit Show_Key_Number(Setup setup) : m_Setup(setup) {}

    // Starts the wait for the next key, even when the last one is still unused.
    static void Begin_Period_If_Stopped();

    void UpdateData();
    // Begins a period when none is running.
    void Check_Pack_Sale();
    void Load_Data() { Make_Counter(); }

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;

    void Make_Counter();
    void Grant_Key();
    void Update_UI();

    Setup m_Setup;
    Tween m_Counter_Timer;
    int m_Curr_Sec = 0;  // seconds left, as last shown
};
