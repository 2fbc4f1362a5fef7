// The hub's life, its labels and red dots, the popup chain and the tutorial.
#include "screens/home/hub/ui_home.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_home_game.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/characters/layout_shop_character.h"
#include "screens/home/daily_gift/ui_daily_gift.h"
#include "screens/home/daily_quests/daily_quest_manager.h"
#include "screens/home/experience_bar.h"
#include "screens/home/home_channels.h"
#include "screens/home/hub/mode_unlocks.h"
#include "screens/home/hub/tutorial_spotlight.h"
#include "screens/home/levels/ui_select_level_story.h"
#include "screens/home/wheel/ui_spin.h"
#include "screens/widgets/numbered_words.h"

namespace {

// The same name schedules and cancels the delayed check, so a pending one can be found again.
constexpr engine::CallName kPopupCall = "Check_Open_UI_Daily_Gift";
constexpr float kPopupDelay = 0.5f;
constexpr int kVisitsBeforePopups = 2;
constexpr int kChestTutorialDue = 2;  // its stage
constexpr int kNightsWithHand = 2;

// Being shown already or being claimed today is each enough to withhold the gift.
bool Is_Daily_Gift_On_Offer() {
    return !DataSaved::Get_Is_Show_UI_Daily_Gift() && !DataSaved::Get_Claimed_Gift_Today();
}

}  // namespace

// The dot and the animator switch together, so a button calls for attention only while it has a
// dot.
void UI_Home::Alert::Show(bool is_On) const {
    dot->set_active(is_On);
    animator->set_enabled(is_On);
}

void UI_Home::Mode_Lock::Show(bool is_Unlocked) const {
    locked->set_active(!is_Unlocked);
    unlocked->set_active(is_Unlocked);
}

// Clears the character on trial and the hard level flag, so neither carries over into the hub from
// earlier play.
void UI_Home::on_create() {
    Base_UI::on_create();
    DataSaved::Set_Skin_Trying(Type_Character::None);
    Database::instance->SetHardLevel(false);
}

void UI_Home::on_enable() {
    // Newest_Night counts from 1, so the hand shows for a highest unlocked index of 0 or 1 and is
    // gone from night 3 on.
    Obj_Btn_Set_Active(Mode_Unlocks::Newest_Night() <= kNightsWithHand);
    Reset_Tut_Shop_Item();
    Update_Status_Alert_Quest();
}

void UI_Home::on_start() {
    Base_UI::on_start();
    SoundController::Play_Musics(true);
    Canvas_Home::Instance->Check_Time_Spin();
    Check_Mode_Locks();
    Update_Data_User_Info();
    Database::instance->AddLevelMission();
    Database::instance->SetSkinTry(Type_Character::None);

    saved_channels().m_Live_Data_Coin_Change.Listen(*this, &UI_Home::Check_Alert_Skill);
    saved_channels().m_Live_Data_XP_Change.OnValueChanged.connect(*this, &UI_Home::LevelUser);
    home_channels().m_Live_Data_Loop_Time_Update_In_Home.Listen(*this, &UI_Home::On_Tick);
    home_channels().m_Live_Data_Update_Skin_Character.OnValueChanged.connect(
        *this, [this] { m_Layout_Shop_Character->OnReadyOpenUI(); });
}

void UI_Home::on_disable() {
    // A popup still waiting out its delay must not open over another page once the hub is hidden.
    cancel_calls(kPopupCall);
}

void UI_Home::OnReadyOpenUI() {
    Update_UI_Btn_Change_Mode_Play(true);
    DataSaved::Increase_Count_Open_UI_Home();
    // The visit is counted above, before the delayed check reads the count. Cancelling first
    // leaves one check pending, however quickly the hub is reopened.
    cancel_calls(kPopupCall);
    call_later(kPopupCall, kPopupDelay, [this] { Check_Open_UI_Daily_Gift(); });
}

// Labels

void UI_Home::On_Tick() {
    // The tick comes once a second, so a new day or a free spin falling due is noticed while the
    // hub stays open.
    Check_Daily_Gift();
    Check_Alert_Spin();
    Set_Status_Notice_Btn_StoryMission();
    Check_Level();
}

void UI_Home::Check_Level() {
    constexpr int kLast = GameData::kStoryLevels;
    const Database& profile = *Database::instance;
    const int won = profile.Get_Unlock_Level_Story(false);
    // Reaching the last level under either flag ends the story. The label then stays at the last
    // level; otherwise it shows the one after the last won, so 4 won gives 5.
    const bool is_Finished = won >= kLast || profile.Get_Unlock_Level_Story(true) >= kLast;
    kit::Set_Words(*txtLevelNight, kit::Night_Words(Mode_Unlocks::Newest_Night()));
    kit::Set_Words(*txtLevelNightStory, kit::Story_Level_Words(is_Finished ? kLast : won + 1));
}

void UI_Home::Check_Mode_Locks() {
    m_Story_Mode.Show(Mode_Unlocks::Is_Story_Open());
    m_Challenge_Mode.Show(Mode_Unlocks::Is_Challenge_Open());
    // The saved index counts from 0, the nights on the button from 1.
    kit::Set_Words(*m_Txt_Level_Night_Challenge,
                   kit::Night_Words(DataSaved::Get_Max_Level_Unlocked_Index_Mode_Challenge() + 1));
}

void UI_Home::Update_Data_User_Info() {
    const Database& profile = *Database::instance;
    avatar_User->set_sprite(content().avatars.data_Info_User_Icons.at(profile.GetUnlockIconCur()).sprite);
    name_User->set_text(profile.GetNameUser());
    LevelUser();
}

// Runs from Update_Data_User_Info and again on each change of experience, so the bar, the level
// text and the shared level icon stay in step.
void UI_Home::LevelUser() {
    const Database& profile = *Database::instance;
    const int level = profile.ConfigXpToLevel();
    slider_Lv_User->set_fill(Get_Experience_Fill(profile));
    cur_LeveL_User_Text->set_text(fmt::format("Lv{}", level));
    DataHomeGame::Instance->SetLevelIcon(level);
}

// Red dots

void UI_Home::Check_Daily_Gift() {
    // A last claim on an earlier day starts a new gift day: the gift can be claimed again and the
    // count of visits restarts.
    if (MyExtensions::Get_Sub_Day(MyExtensions::Today(), DataSaved::Get_Last_Claim_Date()) > 0) {
        DataSaved::Set_Count_Open_UI_Home(0);
        DataSaved::Set_Claimed_Gift_Today(false);
    }
    // Read after the reset above, so the dot lights on the same tick that the new day is found.
    Set_Status_Notice_Btn_Daily_Gift(!DataSaved::Get_Claimed_Gift_Today());
}

void UI_Home::Set_Status_Notice_Btn_Daily_Gift(bool is_Has_Notice) {
    m_Alert_Daily.Show(is_Has_Notice);
}

void UI_Home::Check_Alert_Skill() {
    m_Alert_Skill.Show(content().perks.Check_Can_Update_Skill_Tree());
}

void UI_Home::Check_Alert_Spin() {
    const bool is_Free_Spin = Canvas_Home::Is_Free_Spin_Due();
    m_Alert_Spin.Show(is_Free_Spin);
    if (is_Free_Spin) Canvas_Home::Instance->Reset_Label_Btn_Spin();
}

void UI_Home::Set_Status_Notice_Btn_StoryMission() {
    // Both must hold: the story mode is open, and the next claim index is above 0, as 0 counts as
    // nothing to claim.
    m_Alert_Story_Mission.Show(Mode_Unlocks::Is_Story_Open() && Database::instance->GetIndexStoryClaimNext() > 0);
}

void UI_Home::Update_Status_Alert_Quest() {
    m_Alert_Quest.Show(!Daily_Quest_Manager::Instance->Check_Is_Claimed_All_Quest());
}

// The popup chain

void UI_Home::Start_Check_Popup() {
    // While either tutorial is unfinished the ready flag is not set here, which holds back the
    // delayed check as well.
    if (!DataSaved::Get_Complete_Tut_Home_Buy_Item_Door() || !DataSaved::Get_Complete_Show_Tut_Chest()) return;
    // Set before the count of visits is tested, so that Check_Open_UI_Daily_Gift may still act
    // after this call has returned early.
    m_Is_Ready_Check_Popup = true;
    if (DataSaved::Get_Count_Open_UI_Home() < kVisitsBeforePopups) return;
    if (Is_Daily_Gift_On_Offer() || !DataSaved::Get_Is_Show_UI_Spin()) On_Ready_Check_Show_Popup();
}

void UI_Home::Check_Open_UI_Daily_Gift() {
    // The player may have opened the story picker during the half second of delay, and a popup
    // must not cover it.
    if (!m_Is_Ready_Check_Popup || Canvas_Home::Instance->m_UI_Select_Level_Story_Mode->object().active()) return;
    // Before a day of play has been counted, just the second visit qualifies. After that the
    // number of visits no longer matters here.
    if (DataSaved::Get_Total_Day_Played() > 0 || DataSaved::Get_Count_Open_UI_Home() == kVisitsBeforePopups) {
        On_Ready_Check_Show_Popup();
    }
}

void UI_Home::On_Ready_Check_Show_Popup() {
    // Opens one popup at most. The gift goes first, the wheel gets its turn only when no gift is
    // on offer and a spin is free, and otherwise nothing opens.
    if (Is_Daily_Gift_On_Offer()) {
        Canvas_Home::Instance->m_UI_Daily_Gift->Open_UI();
    } else if (DataSaved::Get_Is_Free_Spin()) {
        Canvas_Home::Instance->m_UI_Spin->Open_UI();
    }
}

// The tutorial

void UI_Home::Show_Due_Shop_Tutorial() {
    // The chest's lesson goes first. If both are due, the one about items has to wait for a later
    // call.
    if (DataSaved::Get_Condition_Show_Tut_Chest() == kChestTutorialDue && !DataSaved::Get_Complete_Show_Tut_Chest()) {
        Show_Tut_Shop_Item(Tutorial_Spotlight::kShop);
    } else if (DataSaved::Get_Complete_Tut_Use_Item() && !DataSaved::Get_Complete_Tut_Home_Shop_Item()) {
        Show_Tut_Shop_Item(Tutorial_Spotlight::kItems);
    }
}

void UI_Home::Show_Tut_Shop_Item(int typeTut) {
    // The hand on the play button would otherwise point away from the tab in the spotlight.
    Obj_Btn_Set_Active(false);
    m_Spotlight->Show(typeTut);
}

void UI_Home::Reset_Tut_Shop_Item() {
    // Hide returns early when the overlay is down, so on_enable can call this each time.
    m_Spotlight->Hide();
}

void UI_Home::BtnObjectActive() {
    if (m_Spotlight->Is_Showing(Tutorial_Spotlight::kCharacters) || m_Spotlight->Is_Showing(Tutorial_Spotlight::kItems))
        m_Spotlight->Hide();
}

void UI_Home::Obj_Btn_Set_Active(bool is_Active) {
    m_Obj_Btn_Tut_Hand->set_active(is_Active);
}
