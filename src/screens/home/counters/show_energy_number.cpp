/*
 * Pays out energy for the time that has passed and shows the balance. Enabling first grants the
 * whole periods since the saved time, then Make_Counter calls itself once a second until the meter
 * is full. The countdown text is written by that tick, while Update_UI follows the energy channel.
 */
#include "screens/home/counters/show_energy_number.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "foundation/my_extensions.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/counters/ui_refill_energy.h"

namespace {

int Seconds_Waited() {
    return MyExtensions::Get_Sub_Second(MyExtensions::Now(), DataSaved::Get_Last_Time_Claim_Energy());
}

}  // namespace

void Show_Energy_Number::on_enable() {
    Load_Data();
    saved_channels().m_Live_Data_Energy_Change.Listen(*this, &Show_Energy_Number::Update_UI);
}

void Show_Energy_Number::on_disable() {
    saved_channels().m_Live_Data_Energy_Change.Stop_Listening(*this);
    m_Counter_Timer.kill();
}

void Show_Energy_Number::_Btn_Item_On_Click() {
    if (DataSaved::Get_Is_Energy_Infinity()) return;
    SoundController::Play_Sound_Clicks();
    // The empty action means that there is nothing to carry on with after a refill.
    Canvas_Home::Instance->m_UI_Refill_Energy->Open_UI(Action());
}

void Show_Energy_Number::Load_Data() {
    if (DataSaved::Get_Is_Energy_Infinity()) return;
    const int elapsed = Seconds_Waited();
    // After 4000 seconds this grants 4000 / 1800 = 2 energy. The saved time becomes 400 seconds
    // ago, so the part of a period already waited isn't lost and 1400 seconds remain.
    if (const int periods = elapsed / m_Total_Time_Count_Down; periods > 0) {
        DataSaved::Increase_Energy(periods, true);
        DataSaved::Set_Last_Time_Claim_Energy(MyExtensions::Now() -
                                              std::chrono::seconds(elapsed % m_Total_Time_Count_Down));
    }
    Make_Counter();
}

void Show_Energy_Number::Make_Counter() {
    // Load_Data and the timer both lead here, and killing the old timer keeps a single chain of
    // ticks.
    m_Counter_Timer.kill();
    if (Is_Energy_Full()) return;
    const int remaining = m_Total_Time_Count_Down - Seconds_Waited();
    MyExtensions::Set_Text_To_Time(m_Setup.m_Value_Time_Count_Down, remaining);
    if (remaining <= 0) {
        DataSaved::Increase_Energy(1, true);
        DataSaved::Set_Last_Time_Claim_Energy(MyExtensions::Now());
    }
    // Asked a second time because the grant above may have filled the meter.
    if (!Is_Energy_Full()) m_Counter_Timer = after(1, [this] { Make_Counter(); }).real_time();
}

void Show_Energy_Number::Update_UI() {
    const bool is_Unlimited = DataSaved::Get_Is_Energy_Infinity();
    m_Setup.m_Obj_Infinity_Energy->set_active(is_Unlimited);
    m_Setup.m_Obj_Layout_Time->set_active(!is_Unlimited && !Is_Energy_Full());
    m_Setup.m_Txt_Energy->object().set_active(!is_Unlimited);
    m_Setup.m_Txt_Energy->set_text(fmt::format("{}/{}", DataSaved::Get_Sum_Energy(), RootManager::Get_Max_Energy()));
}

// A balance above the maximum counts as full too.
bool Is_Energy_Full() {
    return DataSaved::Get_Sum_Energy() >= RootManager::Get_Max_Energy();
}
