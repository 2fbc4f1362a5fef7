/*
 * Works out from the saved claim date which day of the row is today's, draws the seven tiles and
 * pays the claim. Load_Data has to run before anything is drawn or paid, because the tiles, the
 * buttons and the payout read the day index and the claimed flag that it sets. Both claim buttons
 * end in On_Ready_Claim, which saves the claim, pays it and lets the end of the reward's flight
 * start the closing. The close button and that delayed closing meet in Close_And_Go_On.
 */
#include "screens/home/daily_gift/ui_daily_gift.h"

#include "foundation/animations.h"
#include "foundation/components/coin_effect.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/daily_gift/item_daily_gift.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/home/reward_flight.h"
#include "screens/home/wheel/ui_spin.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_event.h"
#include "services/outside/while_alive.h"

namespace {

constexpr float kCloseSeconds = 0.5f;

// Show_Days asks for all seven days, so the table also needs entries for days 2 and 6, which pay
// currency once their keys are gone.
int Get_Amount(int day) {
    return content().free_Rewards.m_Reward_Day_1_6.at(day);
}

// The third tile goes on showing the key that it gave until its row is over.
bool Shows_Key(int day) {
    if (day == Gift_Day::kRareKey) return !DataSaved::Get_Day_3_Claimed_Skin() || !DataSaved::Get_Reset_Day_3_Claimed();
    return day == Gift_Day::kLegendaryKey && !DataSaved::Get_Day_7_Claimed_Skin();
}

// Runs as a second row begins. The third day's claimed flag is not set here, since Load_Data has
// set it as soon as the row went past that day.
void End_Key_Days() {
    DataSaved::Set_Day_7_Claimed_Skin(true);
    DataSaved::Set_Reset_Day_3_Claimed(true);
}

// A key that the row has not gone past stays on offer: the third tile turns to currency only if
// its key is behind the player, and the seventh day's flag is left alone.
void Start_Row_Again() {
    DataSaved::Set_Index_Claimed_Daily_Gift(0);
    DataSaved::Reset_Last_Claim_Date();
    if (DataSaved::Get_Day_3_Claimed_Skin()) DataSaved::Set_Reset_Day_3_Claimed(true);
}

}  // namespace

void UI_Daily_Gift::OnReadyOpenUI() {
    Load_Data();
    DataSaved::Set_Is_Show_UI_Daily_Gift(true);
    Show_Days();
}

// A delayed close that is still waiting must not run Close_And_Go_On for a popup that is already
// disabled.
void UI_Daily_Gift::on_disable() {
    m_Tween_Close.kill();
}

void UI_Daily_Gift::Load_Data() {
    // The gap is taken once, before Start_Row_Again resets the date it comes from. With 3 saved, a
    // gap of 0 gives index 3, a gap of 1 gives 4, and a gap of 2 or more gives 0. Opening the
    // popup twice before the claim adds the same step to the same saved index, so no day is
    // skipped.
    const int gap = MyExtensions::Get_Sub_Day(MyExtensions::Today(), DataSaved::Get_Last_Claim_Date());
    if (gap >= 1) DataSaved::Set_Claimed_Gift_Today(false);
    if (gap >= 2) Start_Row_Again();
    m_Today_Claimed = DataSaved::Get_Claimed_Gift_Today();
    // The step to the next day is saved by its claim.
    m_Current_Claimed_Day_Index = DataSaved::Get_Index_Claimed_Daily_Gift() + (gap == 1 ? 1 : 0);
    // A saved 6 and a gap of 1 give index 7, which is day 0 of the second row.
    if (gap == 1 && Get_Day() == 0) End_Key_Days();
    if (Get_Day() > Gift_Day::kRareKey) DataSaved::Set_Day_3_Claimed_Skin(true);
}

int UI_Daily_Gift::Get_Day() const {
    // Index 9 is day 2, the third tile of the second row.
    return m_Current_Claimed_Day_Index % Gift_Day::kCount;
}

// With index 3 unclaimed, days 0 to 2 are collected, day 3 is ready and days 4 to 6 are still to
// come.
Status_Collect_Daily UI_Daily_Gift::Get_Status(int day) const {
    if (day > Get_Day()) return Status_Collect_Daily::Not_Collect;
    return day < Get_Day() || m_Today_Claimed ? Status_Collect_Daily::Collected : Status_Collect_Daily::Prepare_Collect;
}

// Decides what is paid, where Shows_Key decides what is drawn: on day 4 of a first row the third
// tile still shows its key, but nothing more is owed for it.
bool UI_Daily_Gift::Is_Key_Day() const {
    return (Get_Day() == Gift_Day::kRareKey && !DataSaved::Get_Day_3_Claimed_Skin()) ||
           (Get_Day() == Gift_Day::kLegendaryKey && !DataSaved::Get_Day_7_Claimed_Skin());
}

void UI_Daily_Gift::Show_Days() {
    for (int day = 0; day < Gift_Day::kCount; ++day)
        m_Item_Daily.at(day)->Set_Data(Get_Status(day), Get_Amount(day), Shows_Key(day));
    Update_Status_Button();
}

// The whole index is compared with 6, not the day, so index 13, the same tile one row later, does
// offer the video.
void UI_Daily_Gift::Update_Status_Button() {
    // The seventh day of a first row has no video, even when it pays gems.
    const bool has_Video = !Is_Key_Day() && m_Current_Claimed_Day_Index != Gift_Day::kLegendaryKey;
    m_Btn_Claim->set_active(!m_Today_Claimed);
    m_Btn_Claim_Ads->set_active(!m_Today_Claimed && has_Video);
    m_Obj_Come_Back->set_active(m_Today_Claimed);
}

void UI_Daily_Gift::_Btn_Claim_OnClick() {
    SoundController::Play_Sound_Clicks();
    On_Ready_Claim(false);
}

void UI_Daily_Gift::_Btn_Claim_Ads_OnClick() {
    SoundController::Play_Sound_Clicks();
    if (!Ads_Controller::Is_Avable_Video()) return UI_Notice::Play_Anim_Not_Connects();
    // The popup may be gone when the video ends, hence the guard. A video without a reward leaves
    // the gift unclaimed.
    Ads_Controller::Show_Video_Reward(While_Alive(*this, [this](bool rewarded) {
        if (rewarded) On_Ready_Claim(true);
    }));
}

void UI_Daily_Gift::On_Ready_Claim(bool is_Ads) {
    // Sets the flag and reads its old value in one step, so a plain claim and a video's late
    // answer cannot both pay.
    if (std::exchange(m_Today_Claimed, true)) return;
    DataSaved::Set_Claimed_Gift_Today(true);
    DataSaved::Set_Last_Claim_Date(MyExtensions::Today());
    DataSaved::Set_Index_Claimed_Daily_Gift(m_Current_Claimed_Day_Index);

    const Vec2 tile = m_Item_Daily.at(Get_Day())->position();
    const Action close = [this] {
        if (running()) Play_Anim_Close_UI();
    };
    // The claim does not change the key flags, so the tile redrawn below still shows the key just
    // given.
    if (Is_Key_Day()) {
        Give_Key(tile, close);
    } else {
        Give_Currency(is_Ads ? kVideoFactor : 1, tile, close);
    }
    Show_Days();
    Canvas_Home::Instance->Get_UI_Home().Set_Status_Notice_Btn_Daily_Gift(false);
    if (is_Ads) Firebase_Event::Log_Event_ADS_Daily_Reward();
}

void UI_Daily_Gift::Give_Key(Vec2 from, Action done) {
    const bool is_Rare = Get_Day() == Gift_Day::kRareKey;
    // The key is in the save before its flight starts; the effect only shows it and then calls
    // `done`.
    DataSaved::Increase_Sum_Key_Card_Character(
        is_Rare ? Type_Key_Chest_Rank::Rare_Key_Chest : Type_Key_Chest_Rank::Legendary_Key_Chest, 1);
    (is_Rare ? m_Rare_Key_Effect : m_Legendary_Key_Effect)->AddCoins(from, 0, 1, std::move(done));
}

void UI_Daily_Gift::Give_Currency(int factor, Vec2 from, Action done) {
    const Type_Reward currency = Gift_Day::Currency(Get_Day());
    // A gift of 100 pays 300 after a video, though the tile goes on showing 100.
    const int amount = Get_Amount(Get_Day()) * factor;
    Reward_Flight::Credit(currency, amount);
    m_Reward_Flight->Play(currency, amount, from, std::move(done));
}

void UI_Daily_Gift::Play_Anim_Close_UI() {
    Animations::Play_Animation_Close(m_Anim_Popup);
    m_Tween_Close = after(kCloseSeconds, [this] { Close_And_Go_On(); }).real_time();
}

void UI_Daily_Gift::_Btn_Close_OnClick() {
    SoundController::Play_Sound_Backs();
    Close_And_Go_On();
}

// A gift that came up by itself is followed by the wheel.
void UI_Daily_Gift::Close_And_Go_On() {
    DataSaved::Increase_Count_Open_UI_Home();
    Close_UI();
    // Reading the flag also clears it, so the next opening counts as automatic unless a button
    // sets it again.
    if (!std::exchange(Canvas_Home::Instance->Get_UI_Home().isPopupOpenFromButton, false)) Check_Show_Spin();
}

void UI_Daily_Gift::Check_Show_Spin() {
    if (DataSaved::Get_Is_Free_Spin()) Canvas_Home::Instance->Get_UI_Spin().Open_UI();
}
