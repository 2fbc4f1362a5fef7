/*
 * Runs the menu that puts a new device on a tile. Opening it stores the tile and its owner, then
 * OnReadyOpenUI picks a tab, whose entries are dealt onto a fixed set of cards. Get_Lesson_Device
 * steers the first tab, the cards that may be used and the buttons that are shown. A purchase
 * comes back through On_Buy_Turret_Success, which starts the building and closes the menu.
 */
#include "screens/match/devices/ui_build.h"

#include "defences/devices/base_turret.h"
#include "engine/animation/animator.h"
#include "foundation/data/content.h"
#include "foundation/sound_controller.h"
#include "match/game/game_controller.h"
#include "match/players/build_rules.h"
#include "match/players/data_player.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/devices/item_build.h"
#include "screens/match/devices/ui_packback.h"
#include "screens/match/tutorial/ui_notice_tutorials.h"
#include "services/ads/ads_controller.h"
#include "services/outside/while_alive.h"

void UI_Build::Open_UI(Base_Turret& base_Turret, Type_Player type_Player) {
    m_Is_Ready_Clickable = false;
    m_Base_Turret = base_Turret;
    m_Type_Player = type_Player;
    m_Type_Character = base_Turret.m_Type_Character;
    Open_UI();
}

void UI_Build::OnReadyOpenUI() {
    const Type_Turret lesson = Get_Lesson_Device();
    Btn_Tab_OnClick(lesson == Type_Turret::Cross ? Type_Tab_Buy_Turret::Tab_High_Tech : Type_Tab_Buy_Turret::Tab_Basic);
    // A call still pending from an earlier opening would end the new deaf time too soon.
    cancel_calls("Set_Is_Ready_Clickable");
    call_later("Set_Is_Ready_Clickable", kDeviceMenuDeafSeconds, [this] { Set_Is_Ready_Clickable(); });

    m_Obj_Btn_Close->set_active(lesson == Type_Turret::None);
    m_Obj_Btn_Packback->set_active(lesson == Type_Turret::None);
    Update_Backpack_Hint();
}

void UI_Build::Update_Backpack_Hint() const {
    const int piercing_Built = Data_Player::Of_Slot(m_Type_Player).Get_Sum_Turret_Penetation_Builded();
    const bool is_Due = UI_Packback::Is_Lesson_Due(m_Type_Player) &&
                        piercing_Built < My_Utils::Get_Max_Number_Can_Builded(Type_Turret::Turret_Pierce, 1);
    m_Pos_Tut_Hand->set_active(is_Due);
    m_Anim_Btn_Backpack->set_enabled(is_Due);
}

// The order ranks the lessons: if several are due at once, the first match decides, so the menu
// asks for one device at a time.
Type_Turret UI_Build::Get_Lesson_Device() const {
    if (Game_Controller::Is_Lesson_Due(Type_Mission_Tut::Mission_4)) return Type_Turret::Turret;
    if (Game_Controller::Is_Lesson_Due(Type_Mission_Tut::Mission_6)) return Type_Turret::Energy_Tower;
    return My_Utils::Check_Tut_Mission_7(m_Type_Player) ? Type_Turret::Cross : Type_Turret::None;
}

bool UI_Build::Check_Condition_Tut(Type_Turret kind) const {
    const Type_Turret lesson = Get_Lesson_Device();
    return lesson == Type_Turret::None || lesson == kind;
}

void UI_Build::Btn_Tab_OnClick(Type_Tab_Buy_Turret tab) {
    m_Tab_Selected = tab;
    Update_UI_Tab();
    Update_Data_Tab();
}

void UI_Build::Update_UI_Tab() {
    for (const auto& tab : m_All_Tab) {
        tab->Update_Status(tab->Get_Type_Tab() == m_Tab_Selected ? Status_Item::Active : Status_Item::In_Active);
    }
}

void UI_Build::Update_Data_Tab() {
    // Cards are reused from tab to tab. With 8 cards and a tab of 5 entries, the first 5 are shown
    // and 3 stay hidden; at() throws if a tab has more entries than there are cards.
    for (const auto& card : m_All_Item_Builds) card->object().set_active(false);
    std::size_t next = 0;
    for (const Model_Tab_Buy_Turret& entry : content().build_Tabs.Get_Data_Tab(m_Tab_Selected).Get_All_Data_In_Tab()) {
        Item_Build& card = *m_All_Item_Builds.at(next++);
        card.object().set_active(true);
        card.Set_Data(m_Type_Character, entry, Check_Condition_Tut(entry.type_Turret));
    }
}

bool UI_Build::Has_Tile() const {
    return m_Base_Turret && m_Base_Turret->Get_Is_Live();
}

// Call it while Has_Tile holds, since the tile is used here directly.
void UI_Build::On_Buy_Turret_Success(Type_Turret kind) {
    SoundController::Play_Sounds(Type_Sound::Buy_Turret);
    m_Base_Turret->Start_Build_New_Turret(kind);
    Close_UI();
}

void UI_Build::_Btn_Packback_On_Click() {
    SoundController::Play_Sound_Clicks();
    if (Has_Tile()) Canvas_In_Game::Instance->Get_UI_Packback()->Open_UI(*m_Base_Turret, m_Type_Player);
    Close_UI();
}

void UI_Build::_Btn_Close_OnClick() {
    if (m_Is_Ready_Clickable) Close_UI();
}

// Unlike a tap beside the menu, this way out does not wait for the deaf time. The callback
// captures a bare `this`, hence While_Alive around it.
void UI_Build::_Btn_Close_Inter_OnClick() {
    Ads_Controller::Show_IntertitalClose(While_Alive(*this, [this] { Close_UI(); }));
}
