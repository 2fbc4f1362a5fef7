/*
 * Runs the story missions popup: it switches difficulty, feeds the recycling list and sets out for
 * a level. Opening or changing tab goes through Show_Difficulty, which stores the difficulty and
 * then refreshes tabs, background and rows from it. A Go click comes back from a row, passes
 * through the energy check, and ends by storing what to play before leaving home.
 */
#include "screens/home/story_missions/ui_story_mission.h"

#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "foundation/animations.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/counters/ui_refill_energy.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/leave_for_waiting_room.h"
#include "screens/home/levels/ui_select_level_story.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/home/story_missions/layout_ui_mission.h"

std::string UIStoryMission::DesMission(int level, int index) {
    // The level's list holds mission numbers that count from 1, while the missions are looked up
    // from 0: number 7 is entry 6.
    const int number = content().level_Missions.Get_Data_Level_Mission(level).at(index);
    const Data_Item_Story_Mission& mission = content().story_Missions.Get_Data_Story_Mission(number - 1);
    return My_Utils::Get_Content_By_Language(mission.desEn, mission.desVn);
}

void UIStoryMission::OnReadyOpenUI() {
    // Clears the mark that On_Ready_Go_To_Waiting_Room sets when a level is started from here.
    Canvas_Home::Instance->Get_UI_Home().SetFromPopup(false);
    Show_Difficulty(false);
}

void UIStoryMission::Play_Anim_Close_UI() {
    Animations::Play_Animation_Close(m_Anim_Popup);
}

void UIStoryMission::Click_Change_Mode_Nor() {
    SoundController::Play_Sound_Clicks();
    // A click on the tab already showing doesn't reload, so the list keeps its scroll position.
    if (isHard) Show_Difficulty(false);
}

void UIStoryMission::Click_Change_Mode_Hard() {
    SoundController::Play_Sound_Clicks();
    // Leaves before isHard changes, so the locked tab only gives a notice and the normal rows
    // stay.
    if (!UI_Select_Level_Story::Is_Hard_Open()) return UI_Notice::Instance->Play_Anim_Unlock_Level();
    if (!isHard) Show_Difficulty(true);
}

void UIStoryMission::Show_Difficulty(bool hard) {
    // Set first, because the three calls below all read it.
    isHard = hard;
    ChangeStatusButton();
    SetBGMode();
    LoadData();
}

void UIStoryMission::ChangeStatusButton() {
    layoutLock->set_active(!UI_Select_Level_Story::Is_Hard_Open());
    m_Layout_Hard->set_active(isHard);
    m_Layout_Nor->set_active(!isHard);
}

void UIStoryMission::SetBGMode() {
    bgLayout->set_sprite(content().home_Sprites.Get_Story_Mission_Bg(isHard));
}

void UIStoryMission::LoadData() {
    myScroller->set_source({.row_count = [] { return GameData::kStoryLevels; },
                            .row_height = [](int) { return GetCellViewSize(); },
                            .row_view = [this](int row) -> Object& { return GetCellView(row); }});
    myScroller->reload();
    // Every load returns to the first level, including the one made by ClaimMission.
    myScroller->set_scroll_position(0);
}

void UIStoryMission::EnableScollEact(bool isEnable) {
    myScroller->view().set_enabled(isEnable);
}

float UIStoryMission::GetCellViewSize() {
    return Layout_UI_Mission::kHeight;
}

Object& UIStoryMission::GetCellView(int row) {
    // The row may have shown another level before, so it is bound again each time with the current
    // difficulty.
    auto& view = myScroller->take_row<Layout_UI_Mission>();
    view.SetData(row, isHard);
    return view.object();
}

void UIStoryMission::_Btn_Go_OnCLick(int fixIndex) {
    // The index is captured by value, as the callback may run after this call has returned.
    UI_Refill_Energy::With_Energy([this, fixIndex] { On_Ready_Go_To_Waiting_Room(fixIndex); });
}

void UIStoryMission::On_Ready_Go_To_Waiting_Room(int fixIndex) {
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story_Level);
    // The level and its difficulty are stored together, and before leaving, so that the save
    // already describes the chosen level when the waiting room takes over.
    Database::instance->Set_Current_Loading_Level_Story(fixIndex, isHard);
    Database::instance->SetHardLevel(isHard);
    Canvas_Home::Instance->Get_UI_Home().SetFromPopup(true);
    Leave_For_Waiting_Room(*this);
}
