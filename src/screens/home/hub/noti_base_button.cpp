/*
 * Switches the red dots by comparing the saved balances with the next prices and by asking whether
 * a video is available. After on_start the channels drive it: the home tick refreshes the shop's
 * dot, a coin change the perks' dot, and a change on the blood channel both the characters' and
 * the perks' dots.
 */
#include "screens/home/hub/noti_base_button.h"

#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "screens/home/home_channels.h"
#include "services/ads/ads_controller.h"

void NotiBaseButton::on_start() {
    saved_channels().m_Live_Data_Blood_Change.Listen(*this, &NotiBaseButton::UpdateMoney);
    saved_channels().m_Live_Data_Coin_Change.Listen(*this, &NotiBaseButton::UpdateCoin);
    home_channels().m_Live_Data_Loop_Time_Update_In_Home.Listen(*this, &NotiBaseButton::CheckNotiHome);
}

void NotiBaseButton::CheckNotiHome() {
    noti.shop->set_active(Ads_Controller::Is_Avable_Video());
}

void NotiBaseButton::CheckNotiCharacter() {
    noti.characters->set_active(DataSaved::Get_Sum_Money() >= Database::instance->GetMonneySkinNext());
}

void NotiBaseButton::CheckNotiPerk() {
    const Database& profile = *Database::instance;
    // Either currency will do, but the night that the next perk asks for must be reached as well.
    const bool can_Pay =
        DataSaved::Get_Sum_Money() >= profile.GetMoneyNext() || DataSaved::Get_Sum_Coin() >= profile.GetGemNext();
    noti.perks->set_active(can_Pay && DataSaved::Get_Max_Level_Unlocked_Index() >= profile.GetNightNext());
}

void NotiBaseButton::UpdateCoin() {
    // The characters' dot depends on money alone, so coins cannot change it.
    CheckNotiPerk();
}

void NotiBaseButton::UpdateMoney() {
    CheckNotiCharacter();
    CheckNotiPerk();
}
