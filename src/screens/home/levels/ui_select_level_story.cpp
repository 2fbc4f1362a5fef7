/*
 * Fills the cells of the story picker and keeps its difficulty in step across the tabs, the
 * database and the hub. Opening the popup settles on a difficulty and runs Update_Data, which
 * stores it and loads the list; a change of tab gets there through Choose_Difficulty. Cells read
 * the difficulty back from the database, so it has to be stored before the list is loaded. Picking
 * a level records its index together with the difficulty.
 */
#include "screens/home/levels/ui_select_level_story.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/animations.h"
#include "foundation/data/content.h"
#include "foundation/my_extensions.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/levels/ui_select_level_challenge_mode.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/widgets/words.h"

namespace {

constexpr float kCloseSeconds = 0.35f;
constexpr float kPulseFrom = 0.98f, kPulseTo = 1.03f, kPulseSeconds = 0.5f;

UI_Home& Hub() {
    return *Canvas_Home::Instance->m_UI_Home;
}

}  // namespace

void Item_Level_Mode_Story::ShowLevelRowCellByData(const LevelCellData& data) {
    const bool is_Hard = Database::instance->GetHardLevel();
    const bool is_Last = data.levelNumber == UI_Select_Level_Story::kLevelCount;

    MyExtensions::Set_Text(levelNumberText, data.levelNumber);
    kit::Set_Words(*m_Txt_Name, content().story_Levels.Get_Data_Info_Level(data.Level_Index()).m_Name_Level);
    m_Layout_Nor->set_active(!is_Hard);
    m_Layout_Hard->set_active(is_Hard);
    lockImage->set_active(data.Is_Locked());
    // The last cell has two portraits, and its lock decides which one shows: this one while
    // locked, the pulsing one afterwards. Other cells show neither.
    m_Layout_BossDontUnlock->set_active(is_Last && data.Is_Locked());
    m_Obj_Tut_Hand->set_active(data.Has_Tutorial_Hand());
    Turn_On_Anim_Highlight(data.Is_Next());
    Turn_On_Anim_HighlightBoss(is_Last && !data.Is_Locked());
    CheckFireMissionComplete(data.Level_Index(), is_Hard);
}

// Torches are lit from the left, whichever missions were completed.
void Item_Level_Mode_Story::CheckFireMissionComplete(int index, bool isHard) {
    auto completed = std::ranges::count(Database::instance->Get_Data_Mission_Complete(index, isHard), true);
    // With two missions completed the count runs 2, 1, 0, so the first two torches are lit and the
    // rest are not. It may run below zero, which still means unlit.
    for (const Ref<Image>& torch : m_Mision) {
        torch->set_sprite(engine::sprite(completed-- > 0 ? "icons/fire-done" : "icons/fire-undone"));
    }
}

void Item_Level_Mode_Story::Turn_On_Anim_HighlightBoss(bool is_On) {
    // The old pulse is stopped even when the monster is being hidden, or it would go on scaling
    // it. A new one starts from 0.98 wherever the old one stopped, then swings to 1.03 and back.
    _tweenScale.kill();
    m_Layout_Boss->set_active(is_On);
    if (!is_On) return;
    m_Layout_Boss->set_scale(kPulseFrom);
    _tweenScale = tween::scale(*this, *m_Layout_Boss, kPulseTo, kPulseSeconds)
                      .ease(Ease::InOutSine)
                      .loops(engine::kForever, engine::Loop::Yoyo);
}

bool UI_Select_Level_Story::Is_Hard_Open() {
    return Database::instance->Get_Unlock_Level_Story_Real(false) >= kLevelCount;
}

void UI_Select_Level_Story::on_enable() {
    UI_Select_Level_Challenge_Mode::Add_Survivors();
}

void UI_Select_Level_Story::OnReadyOpenUI() {
    lockIcon->set_active(!Is_Hard_Open());
    // A choice remembered by the hub wins; without one the popup opens on hard as soon as hard is
    // open.
    Update_Data(Hub().GetFromPopupInit() ? Hub().GetFromPopupWaiting() : Is_Hard_Open());
}

void UI_Select_Level_Story::Update_Data(bool hard) {
    is_Hard = hard;
    Database::instance->SetHardLevel(hard);
    m_Layout_Nor->set_active(!hard);
    m_Layout_Hard->set_active(hard);
    LoadData(kLevelCount, Database::instance->Get_Unlock_Level_Story(hard));
}

void UI_Select_Level_Story::Click_Change_Mode_Nor() {
    SoundController::Play_Sound_Clicks();
    Choose_Difficulty(false);
}

void UI_Select_Level_Story::Click_Change_Mode_Hard() {
    SoundController::Play_Sound_Clicks();
    // The tap ends here while hard is closed, so neither the tab nor the stored difficulty
    // changes.
    if (!Is_Hard_Open()) return UI_Notice::Instance->Play_Anim_Unlock_Level();
    Choose_Difficulty(true);
}

// The hub remembers the choice across a visit to the waiting room.
void UI_Select_Level_Story::Choose_Difficulty(bool hard) {
    // Tapping the tab that is already open neither reloads the list nor counts as a choice to
    // remember.
    if (hard == is_Hard) return;
    Hub().SetFromPopupWaiting(hard);
    Hub().SetFromPopupInit(true);
    Update_Data(hard);
}

void UI_Select_Level_Story::SelectedChanged(const LevelCellData& night) {
    Database::instance->Set_Current_Loading_Level_Story(night.Level_Index(), is_Hard);
    // Back must lead here, even if the waiting room was last reached from the missions.
    Hub().SetFromPopup(false);
}

void UI_Select_Level_Story::_Btn_Close_OnClick() {
    // A second tap restarts the wait instead of adding another close. The base class closes the
    // popup only after 0.35 seconds, which gives the animation time to play.
    tweenCLose.kill();
    Play_Anim_Close_UI();
    // Closing forgets the remembered choice, so the next opening picks its difficulty afresh.
    Hub().SetFromPopupInit(false);
    tweenCLose = after(kCloseSeconds, [this] { Base_UI::_Btn_Close_OnClick(); }).real_time();
}

void UI_Select_Level_Story::Play_Anim_Close_UI() {
    Animations::Play_Animation_Close(m_Anim_Popup);
}
