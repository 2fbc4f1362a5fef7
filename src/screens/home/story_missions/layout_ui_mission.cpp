/*
 * Fills the rows of the story missions and handles their buttons. A row passes its level and
 * difficulty on to its missions, and each mission works out its status from the save whenever it
 * needs it instead of storing it. Going to a level is left to the panel, while a claim is paid and
 * recorded here.
 */
#include "screens/home/story_missions/layout_ui_mission.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "screens/home/hub/mode_unlocks.h"
#include "screens/home/story_missions/story_mission_reward.h"
#include "screens/home/story_missions/ui_story_mission.h"
#include "screens/widgets/numbered_words.h"
#include "services/analytics/firebase_event.h"

void Layout_UI_Mission::SetData(int level_Index, bool is_Hard) {
    object().set_name(fmt::format("Story_Level_{}", level_Index + 1));
    SetBgLayout(is_Hard);
    SetTitleLayout(is_Hard);
    SetTextLevel(level_Index);
    // Each item already knows its position, so the level and difficulty are all it needs.
    for (const auto& item : levelRowCellViews) item->SetData(level_Index, is_Hard);
}

void Layout_UI_Mission::SetBgLayout(bool isHard) {
    bgLayout->set_sprite(content().home_Sprites.Get_Icon_Lock_Bg(isHard));
}

void Layout_UI_Mission::SetTitleLayout(bool isHard) {
    titleImg->set_sprite(content().home_Sprites.Get_Icon_Title_Bg(isHard));
}

void Layout_UI_Mission::SetTextLevel(int index) {
    kit::Set_Words(*txtLevel, kit::Story_Level_Words(index + 1));
}

Item_UI_Mission_Story::Item_UI_Mission_Story(UIStoryMission& panel, int position)
    : m_Panel(panel), m_Position(position) {}

void Item_UI_Mission_Story::SetData(int level_Index, bool is_Hard) {
    fixIndex = level_Index;
    isHard = is_Hard;
    // For level index 4 on hard, steps are 5 * 2 = 10, which pays 12 gems and 200 blood. The last
    // level, index 9, on hard has 10 * 2 * 2 = 40 steps and pays 42 and 350.
    const Story_Mission_Reward reward = Get_Story_Mission_Reward(fixIndex, isHard);
    m_Txt_Des->set_text(UIStoryMission::DesMission(fixIndex, m_Position));
    MyExtensions::Set_Text(txtCoin, reward.gems);
    MyExtensions::Set_Text(txtMoney, reward.blood);
    Update_Status_Button();
}

Item_UI_Mission_Story::Status Item_UI_Mission_Story::Get_Status() const {
    const Database& profile = *Database::instance;
    // The unlocked level is an index too: with 3 unlocked, rows 0 to 3 pass and row 4 is locked.
    // The lock is tested first, so it hides any progress saved for the mission.
    if (profile.Get_Unlock_Level_Story(isHard) < fixIndex || !Mode_Unlocks::Is_Story_Open()) return Status::Locked;
    if (!profile.Get_Data_Mission_Complete(fixIndex, isHard).at(m_Position)) return Status::Open;
    return profile.Get_Data_Mission_Claiim(fixIndex, isHard).at(m_Position) ? Status::Claimed : Status::Complete;
}

void Item_UI_Mission_Story::Update_Status_Button() {
    const Status status = Get_Status();
    // The paper looks at the level alone, while the lock icon below also appears when the story
    // mode itself is closed.
    paperLock->set_sprite(
        content().home_Sprites.Get_Icon_Lock_Go(Database::instance->Get_Unlock_Level_Story(isHard) < fixIndex));
    m_Obj_Btn_Lock->set_active(status == Status::Locked);
    m_Obj_Btn_Go->set_active(status == Status::Open);
    m_Obj_Btn_Claim->set_active(status == Status::Complete);
    m_Label_Complete->set_active(status == Status::Claimed);
    bgClaim->set_active(status == Status::Claimed);
    // The fire stays lit after the claim, since it marks the mission as done and not the reward as
    // waiting.
    fireComplete->set_active(status == Status::Complete || status == Status::Claimed);
}

void Item_UI_Mission_Story::_Btn_Go_On_Click() {
    SoundController::Play_Sound_Clicks();
    m_Panel->_Btn_Go_OnCLick(fixIndex);
    const int mission = Database::instance->ListMissionPass(fixIndex, isHard).at(m_Position);
    // The level is logged counting from 1, the mission as the number that ListMissionPass holds
    // for this place.
    Firebase_Event::Log_Even_CLICK_MISSION_STORY(isHard, fixIndex + 1, mission);
}

void Item_UI_Mission_Story::_Btn_Claim_On_Click() {
    // The status is read from the save again, so a second click after a claim finds Claimed and
    // pays nothing.
    if (Get_Status() != Status::Complete) return;
    SoundController::Play_Sound_Clicks();
    const Story_Mission_Reward reward = Get_Story_Mission_Reward(fixIndex, isHard);
    DataSaved::Increase_Coin(reward.gems, true);
    DataSaved::Increase_Money(reward.blood, true);
    // Must come before the update below, which reads the claim back to swap the button for the
    // stamp.
    Database::instance->Claim_Mission_Complete(fixIndex, m_Position, isHard);
    Update_Status_Button();
}
