/*
 * Runs the wait for the free key from saved state: the time a period began, a flag for a running
 * period and a flag for a key that is waiting. Make_Counter ticks once a second until the period
 * is over, and Grant_Key then adds the key and lets the ticking end. It resumes once the waiting
 * flag has been cleared and Make_Counter is called again.
 */
#include "screens/home/counters/show_key_number.h"

#include "engine/ui/label.h"
#include "foundation/my_extensions.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/saved_channels.h"

void Show_Key_Number::on_create() {
    Singleton::on_create();
    Check_Pack_Sale();
}

// A common chest opened while the key waited starts the next wait.
void Show_Key_Number::on_enable() {
    UpdateData();
    saved_channels().m_Live_Data_Common_Chest_Remainning.OnValueChanged.connect(*this, &Show_Key_Number::UpdateData);
}

void Show_Key_Number::on_disable() {
    saved_channels().m_Live_Data_Common_Chest_Remainning.Stop_Listening(*this);
    m_Counter_Timer.kill();
}

void Show_Key_Number::UpdateData() {
    // Goes first because it may grant the key and so change the flag that Update_UI reads.
    Make_Counter();
    Update_UI();
}

void Show_Key_Number::Begin_Period_If_Stopped() {
    // A repeated call during a period must not move its start, which would lengthen the wait.
    if (DataSaved::Get_Is_Show_Time()) return;
    DataSaved::Set_Last_Time_Key_Card(MyExtensions::Now());
    DataSaved::Set_Is_Full_Time_KEY(false);
    DataSaved::Set_Is_Show_Time(true);
}

// A countdown that is under way goes on from the last key's grant.
void Show_Key_Number::Check_Pack_Sale() {
    if (m_Curr_Sec <= 0) Begin_Period_If_Stopped();
    // Grant_Key clears this flag, so it also has to be set when the countdown goes on from the
    // grant and no new period was begun.
    DataSaved::Set_Is_Show_Time(true);
    Make_Counter();
}

void Show_Key_Number::Make_Counter() {
    m_Counter_Timer.kill();
    if (DataSaved::Get_Is_Full_Time_KEY()) return;
    // A period begun 3 hours ago leaves 86400 - 10800 = 75600 seconds, or 21 hours.
    m_Curr_Sec = m_Total_Time_Count_Down -
                 MyExtensions::Get_Sub_Second(MyExtensions::Now(), DataSaved::Get_Last_Time_Key_Card());
    // Returns without a new tick. An absence of 50 hours still gives one key, since the grant
    // moves the saved time to now.
    if (m_Curr_Sec <= 0) return Grant_Key();
    MyExtensions::Set_Text_To_Time_Free_Key(m_Setup.m_Value_Time_Count_Down, m_Curr_Sec,
                                            My_Utils::Get_Content_By_Language("Free Key In: ", "Chìa miễn phí sau: "));
    m_Counter_Timer = after(1, [this] { Make_Counter(); }).real_time();
}

void Show_Key_Number::Grant_Key() {
    DataSaved::Set_Is_Show_Time(false);
    DataSaved::Set_Last_Time_Key_Card(MyExtensions::Now());
    DataSaved::Set_Is_Full_Time_KEY(true);
    DataSaved::Increase_Sum_Key_Card_Character(Type_Key_Chest_Rank::Common_Key_Chest, 1);
    // The tick calls Make_Counter alone, so the swap from countdown to ready text has to be made
    // here.
    Update_UI();
}

void Show_Key_Number::Update_UI() {
    const bool is_Waiting = DataSaved::Get_Is_Full_Time_KEY();
    MyExtensions::Set_Active(m_Setup.m_Txt_Key, is_Waiting);
    m_Setup.m_Obj_Layout_Time->set_active(!is_Waiting);
}
