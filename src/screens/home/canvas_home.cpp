/*
 * Drives the home screen around its windows. Shortly after the start it shows a pending match
 * reward or the due popups, and it sends out a tick every second for other parts of the screen. It
 * also keeps the free spin's countdown, whose saved flag and time stamp decide together whether a
 * spin is due, and its button handlers lead to the shop or the hub.
 */
#include "screens/home/canvas_home.h"

#include "foundation/developer_keys.h"
#include "foundation/my_extensions.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "screens/home/counters/show_key_number.h"
#include "screens/home/home_channels.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/notices/ui_home_notice_manager.h"
#include "screens/home/shop/ui_shop.h"
#include "screens/home/wheel/ui_spin.h"
#include "screens/widgets/words.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ads_controller.h"

namespace {

using Shop_Tab = Type_Tab_Shop_Update_V070;

// Named so that on_disable can cancel it.
constexpr engine::CallName kReturnCall = "Delay_Show_Collect_Reward_Win_Lose";
constexpr float kReturnDelay = 0.5f;
constexpr float kPopupDelayAfterReward = 2;
constexpr int kDeveloperAvatar = 5;

// With a `section`, the shop scrolls to that currency's goods.
void Open_Shop(Base_UI& shop, From_UI from, Shop_Tab tab, std::optional<Type_Money> section = {}) {
    SoundController::Play_Sound_Clicks();
    // Without a section, Coin merely fills the argument, and the false after it tells the shop not
    // to scroll.
    shop.Open_UI(From_UI::None, from, tab, section.value_or(Type_Money::Coin), section.has_value());
}

int Seconds_Since_Free_Spin() {
    return MyExtensions::Get_Sub_Second(MyExtensions::Now(), DataSaved::Get_Last_Time_Claim_Free_Spin());
}

}  // namespace

void Canvas_Home::on_start() {
    Loop_Time_Update_In_Home();
    call_later(kReturnCall, kReturnDelay, [this] { Delay_Show_Collect_Reward_Win_Lose(); });
    Reset_Label_Btn_Spin();
    // The key's counter is in the shop, which the player may not open today.
    Show_Key_Number::Begin_Period_If_Stopped();
    if (const auto ad_Manager = Root_AD_Qlt::AdManager::Instance) {
        Ads_Controller::Hide_Banner();
        ad_Manager->Start_Check_Internet();
    }
    Ads_Controller::Hide_Mrec();
}

void Canvas_Home::on_update() {
    if (Developer_Key_Pressed(engine::Key::T)) Database::instance->SetUnlockIcon(kDeveloperAvatar);
    if (Developer_Key_Pressed(engine::Key::U)) Database::instance->SetUnlockIconCur(kDeveloperAvatar);
}

void Canvas_Home::on_disable() {
    cancel_calls(kReturnCall);
}

void Canvas_Home::Loop_Time_Update_In_Home() {
    after(1, [this] { Loop_Time_Update_In_Home(); });
    home_channels().m_Live_Data_Loop_Time_Update_In_Home.Set_Value(true);
}

void Canvas_Home::Delay_Show_Collect_Reward_Win_Lose() {
    if (DataSaved::Get_Is_Collecting_Reward() && UI_Home_Notice_Manager::Instance) {
        UI_Home_Notice_Manager::Instance->Open_UI_Collect_Reward_Win_Lose();
        // The popups wait two seconds here, so that they do not open together with the reward
        // window.
        after(kPopupDelayAfterReward, [this] { m_UI_Home->Start_Check_Popup(); });
    } else {
        m_UI_Home->Show_Due_Shop_Tutorial();
        m_UI_Home->Start_Check_Popup();
    }
    DataSaved::Set_Key_Is_Try_Skin(false);
}

bool Canvas_Home::Is_Free_Spin_Due() {
    // The flag keeps an unused spin due, however recent the stamp is.
    return DataSaved::Get_Is_Free_Spin() || Seconds_Since_Free_Spin() >= m_Total_Time_Count_Down;
}

void Canvas_Home::Check_Time_Spin() {
    // Stops a running countdown first, so that calling this again never leaves two of them
    // ticking.
    m_Counter_Timer.kill();
    if (!Is_Free_Spin_Due()) return Make_Counter();

    // The stamp keeps to the four-hour grid of the one before.
    DataSaved::Set_Is_Free_Spin(true);
    // With a period of 14400 seconds and 20000 gone by, the remainder is 5600, so the new stamp
    // lies 5600 seconds back, one whole period after the old one. If the flag was already set and
    // only 3000 have passed, the stamp stays where it was.
    DataSaved::Set_Last_Time_Claim_Free_Spin(MyExtensions::Now() -
                                             std::chrono::seconds(Seconds_Since_Free_Spin() % m_Total_Time_Count_Down));
    Reset_Label_Btn_Spin();
}

// Calls itself every second until the time is up, working out the rest from the saved stamp each
// time, so late ticks add no drift. A spin that has become free meanwhile ends the chain.
void Canvas_Home::Make_Counter() {
    if (DataSaved::Get_Is_Free_Spin()) return;
    const int remaining = m_Total_Time_Count_Down - Seconds_Since_Free_Spin();
    MyExtensions::Set_Text_To_Time_Hour(m_Value_Time_Count_Down_In_UI_Spin, remaining);
    MyExtensions::Set_Text_To_Time_Hour(m_Value_Time_Count_Down_In_UI_Home, remaining);
    if (remaining > 0) {
        m_Counter_Timer = after(1, [this] { Make_Counter(); });
        return;
    }
    // Replaces the zero time just written to the home label.
    Reset_Label_Btn_Spin();
    DataSaved::Set_Is_Free_Spin(true);
    DataSaved::Set_Last_Time_Claim_Free_Spin(MyExtensions::Now());
    // Comes after both saves, so that the wheel opens on the new state.
    m_UI_Spin->OnReadyOpenUI();
}

void Canvas_Home::Reset_Label_Btn_Spin() {
    kit::Set_Words(*m_Value_Time_Count_Down_In_UI_Home, {"Spin", "Quay"});
}

void Canvas_Home::Notify_Update_Skin_Character() {
    home_channels().m_Live_Data_Update_Skin_Character.Set_Value(true);
}

void Canvas_Home::_Btn_Shop_On_Click() {
    Open_Shop(*m_UI_Shop, From_UI::UI_Home, Shop_Tab::ITEM);
    // Only this way into the shop closes the home window; the other calls of Open_Shop leave it as
    // it is.
    m_UI_Home->Close_UI();
}

void Canvas_Home::_Btn_Shop_Money_On_Click() {
    Open_Shop(*m_UI_Shop, From_UI::UI_Home, Shop_Tab::NONE, Type_Money::Money);
}

void Canvas_Home::_Btn_Shop_Pack_On_Click() {
    Open_Shop(*m_UI_Shop, From_UI::UI_Home, Shop_Tab::NONE, Type_Money::Coin);
}

void Canvas_Home::_Btn_Shop_Item_On_Click() {
    Open_Shop(*m_UI_Shop, From_UI::UI_Home, Shop_Tab::NONE);
}

void Canvas_Home::_Btn_Shop_From_Perk_On_Click() {
    Open_Shop(*m_UI_Shop, From_UI::UI_Skill_Tree, Shop_Tab::NONE);
}

void Canvas_Home::_Btn_Shop_Character_On_Click() {
    // This handler and the two below go through the hub and not Open_Shop, so they play the click
    // themselves.
    SoundController::Play_Sound_Clicks();
    m_UI_Home->_Btn_UI_Info_Skin_On_Click();
}

void Canvas_Home::_Btn_Shop_Home_On_Click() {
    SoundController::Play_Sound_Clicks();
    m_UI_Home->_Btn_Home_OnClick();
}

void Canvas_Home::_Btn_Shop_Chest_On_Click() {
    SoundController::Play_Sound_Clicks();
    m_UI_Home->_Btn_UI_Shop_Iap_On_Click();
}
