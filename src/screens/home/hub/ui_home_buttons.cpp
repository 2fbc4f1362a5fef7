// Where the hub's buttons and the tabs lead.
#include "foundation/components/test_click_anim_bottom.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/characters/ui_info_skin.h"
#include "screens/home/counters/ui_refill_energy.h"
#include "screens/home/daily_gift/ui_daily_gift.h"
#include "screens/home/daily_quests/ui_daily_quest.h"
#include "screens/home/hub/mode_unlocks.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/levels/ui_select_level.h"
#include "screens/home/levels/ui_select_level_challenge_mode.h"
#include "screens/home/levels/ui_select_level_story.h"
#include "screens/home/notices/ui_home_notice_manager.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/home/perks/ui_skill_tree.h"
#include "screens/home/profile/ui_user_info.h"
#include "screens/home/settings/ui_setting.h"
#include "screens/home/shop/ui_shop.h"
#include "screens/home/story_missions/ui_story_mission.h"
#include "screens/home/wheel/ui_spin.h"
#include "services/analytics/firebase_event.h"

namespace {

using Tabs = Test_Click_AnimBottom;
using Shop_Tab = Type_Tab_Shop_Update_V070;

// Fetches the canvas anew on each call and does not check it, so the canvas must exist before a
// button can be pressed.
Canvas_Home& Panels() {
    return *Canvas_Home::Instance;
}

void Click_And_Open(Base_UI& panel) {
    SoundController::Play_Sound_Clicks();
    panel.Open_UI();
}

// The story's picker is a popup; the other two take the frame's place.
void Pick_A_Night(Type_Mode_Gameplay mode, Base_UI& picker) {
    // All the changes are inside the callback, so the saved mode and the panels stay as they are
    // unless With_Energy runs it. The picker is captured as a Ref by value, which frees the
    // callback from this function's parameter.
    UI_Refill_Energy::With_Energy([mode, picker = Ref<Base_UI>(picker)] {
        // Saved before the picker opens, so whatever reads the mode during opening finds the new
        // one.
        DataSaved::Set_Type_Mode_Gameplay_Playing(mode);
        picker->Open_UI();
        if (mode != Type_Mode_Gameplay::Story_Level) Panels().m_UI_Base->Close_UI();
    });
}

// False when the tab was selected already.
bool Switch_Tab(int tab) {
    SoundController::Play_Sound_Clicks();
    // The handlers return on false, so tapping the selected tab makes a sound but does not open
    // its page again.
    if (Tabs::Instance->targetIndex == tab) return false;
    Tabs::Instance->TabClick(tab);
    return true;
}

}  // namespace

void UI_Home::_Btn_Play_OnCLick() {
    SoundController::Play_Sound_Plays();
    Pick_A_Night(Type_Mode_Gameplay::Story, *Panels().m_UI_Select_Level);
}

void UI_Home::_Btn_Challenge_Mode_On_Click() {
    // Before night 5 the player gets the notice and the handler ends, with no play sound, no check
    // of energy and no change of mode.
    if (!Mode_Unlocks::Is_Challenge_Open()) return UI_Home_Notice_Manager::Instance->Play_Anim_Unlock_At_Night_5();
    SoundController::Play_Sound_Plays();
    Pick_A_Night(Type_Mode_Gameplay::Challenge, *Panels().m_UI_Select_Level_Challenge_Mode);
}

void UI_Home::_Btn_Play_Story_OnCLick() {
    SoundController::Play_Sound_Plays();
    // Tested ahead of Pick_A_Night, so a closed mode neither asks for energy nor replaces the
    // saved mode.
    if (!Mode_Unlocks::Is_Story_Open()) return UI_Home_Notice_Manager::Instance->Play_Anim_Unlock_At_Night_3();
    Pick_A_Night(Type_Mode_Gameplay::Story_Level, *Panels().m_UI_Select_Level_Story_Mode);
}

void UI_Home::_Btn_Story_Mission_On_Click() {
    SoundController::Play_Sound_Clicks();
    if (!Mode_Unlocks::Is_Story_Open()) return UI_Home_Notice_Manager::Instance->Play_Anim_Unlock_At_Night_3();
    Panels().m_UI_Story_Mission->Open_UI();
    Database& profile = *Database::instance;
    profile.SetSelectNoti(profile.Get_Unlock_Level_Story(false), true);
    // Refreshes the dot right after the profile was changed, rather than leaving it to the next
    // tick.
    Set_Status_Notice_Btn_StoryMission();
}

void UI_Home::_Btn_Lock_Mode_On_Click() {
    UI_Home_Notice_Manager::Instance->Play_Anim_lock_Status();
}

void UI_Home::_Btn_Daily_Quest_On_Click() {
    Click_And_Open(*Panels().m_UI_Daily_Quest);
}

void UI_Home::_Btn_Spin_OnClick() {
    Click_And_Open(*Panels().m_UI_Spin);
}

void UI_Home::_Btn_Setting_OnClick() {
    Click_And_Open(*Panels().m_UI_Setting);
}

void UI_Home::_Btn_User_Info_OnClick() {
    Click_And_Open(*Panels().m_UI_User_Info);
    Firebase_Event::Log_Event_UI_User_Info_CLICK();
}

void UI_Home::_Btn_Daily_Gift_On_Click() {
    // Set before the popup opens, so that it can already tell a tap from an opening by the popup
    // chain.
    isPopupOpenFromButton = true;
    Click_And_Open(*Panels().m_UI_Daily_Gift);
}

void UI_Home::_Btn_Change_Mode_OnClick() {
    SoundController::Play_Sound_Clicks();
    // The new mode is saved first because the refresh below is not told which mode it is, just
    // that this is no first showing.
    DataSaved::Set_Type_Mode_Play(DataSaved::Is_Player_Mode() ? Type_Mode_Play::Boss : Type_Mode_Play::Player);
    Update_UI_Btn_Change_Mode_Play(false);
}

void UI_Home::_Btn_Add_20_Coin_On_Click() {
    UI_Notice::Play_Anim_Not_Enough_Gems();
}

// A closing shop reopens whatever opened it, so the tabs close it before the skill tree and the hub.

void UI_Home::_Btn_UI_Shop_Iap_On_Click() {
    if (!Switch_Tab(Tabs::kShopTab)) return;
    Panels().m_UI_Shop->Open_UI(From_UI::None, From_UI::UI_Home, Shop_Tab::NONE, Type_Money::Coin, false);
    Panels().m_UI_Info_Skin->Close_UI();
    Panels().m_UI_Skill_Tree->Close_UI();
    // Without a panel in front, Open_UI and Close_UI act on the hub itself.
    Close_UI();
}

void UI_Home::_Btn_UI_Info_Skin_On_Click() {
    if (!Switch_Tab(Tabs::kCharactersTab)) return;
    // The spotlight goes before the page opens, so a lesson that the page brings up is not taken
    // down with the old one.
    BtnObjectActive();
    Panels().m_UI_Info_Skin->Open_UI(true, Type_Player::None, DataSaved::Get_Skin_Character_Equipped(), true);
    Panels().m_UI_Shop->Close_UI();
    Panels().m_UI_Skill_Tree->Close_UI();
    // Has to follow the shop's closing, which may bring the hub back. Closed any earlier, the hub
    // could end up open together with the characters page.
    Close_UI();
}

void UI_Home::_Btn_Home_OnClick() {
    if (!Switch_Tab(Tabs::kHomeTab)) return;
    // The hub is opened directly, so it comes back even when the shop was not open and has nothing
    // to reopen.
    Open_UI();
    Panels().m_UI_Shop->Close_UI();
    Panels().m_UI_Skill_Tree->Close_UI();
    Panels().m_UI_Info_Skin->Close_UI();
}

void UI_Home::_Btn_UI_Shop_Item_On_Click() {
    if (!Switch_Tab(Tabs::kItemsTab)) return;
    BtnObjectActive();
    Panels().m_UI_Skill_Tree->Close_UI();
    Close_UI();
    // The shop tab and the items tab share this panel and differ in the section and currency they
    // pass. Neither closes it, so moving between the two calls Open_UI again with the other
    // section.
    Panels().m_UI_Shop->Open_UI(From_UI::None, From_UI::UI_Home, Shop_Tab::ITEM, Type_Money::Money, false);
    Panels().m_UI_Info_Skin->Close_UI();
}

void UI_Home::_Btn_Perk_OnClick() {
    if (!Switch_Tab(Tabs::kPerksTab)) return;
    Panels().m_UI_Skill_Tree->Open_UI();
    Panels().m_UI_Info_Skin->Close_UI();
    Panels().m_UI_Shop->Close_UI();
    // Last of the panels for the same reason as on the characters tab: the shop closed just above
    // may have reopened the hub.
    Close_UI();
    // Reached only after a real switch, so taps on the tab while it is selected are not logged.
    Firebase_Event::Log_Event_PERK_CLICK();
}
