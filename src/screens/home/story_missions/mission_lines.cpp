/*
 * Fills the single-line views of story missions: the text, and whether the mission is done.
 * ItemStoryMission finds its level through the panel and the save at each update, so it follows
 * progress only when On_Ready_Update_UI runs, as it does on start.
 */
#include "screens/home/story_missions/mission_lines.h"

#include "engine/ui/label.h"
#include "foundation/data/data_story.h"
#include "foundation/my_utils.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "screens/home/story_missions/ui_story_mission.h"

void Item_UI_Mission_StoryLevel::SetData(bool isComplete, const std::string& des) {
    m_Txt_Des->set_text(des);
    m_Label_Complete->set_active(isComplete);
    m_Label_In_Progress->set_active(!isComplete);
}

// The mission is held by reference, so the record passed in must outlive this component.
ItemStoryMission::ItemStoryMission(UIStoryMission& panel, int position, const Data_Item_Story_Mission& mission)
    : uiStoryMission(panel), index(position), dataStoryMission(mission) {}

void ItemStoryMission::On_Ready_Update_UI() {
    m_Txt_Des->set_text(Get_Content_Description());
    Update_Status_Button();
}

std::string ItemStoryMission::Get_Content_Description() const {
    return My_Utils::Get_Content_By_Language(dataStoryMission.desEn, dataStoryMission.desVn);
}

void ItemStoryMission::Update_Status_Button() {
    const Database& profile = *Database::instance;
    const bool isHard = uiStoryMission->Is_Hard();
    const bool isInGame = uiStoryMission->GetInGame();
    // The unlocked level can't be used as an index past the end: a value of kStoryLevels becomes
    // kStoryLevels - 1, the last level.
    const int newest = std::min(profile.Get_Unlock_Level_Story(isHard), GameData::kStoryLevels - 1);
    const int level = isInGame ? profile.Get_Current_Loading_Level_Story(isHard) : newest;
    const bool isComplete = profile.Get_Data_Mission_Complete(level, isHard).at(index);
    m_Label_Complete->set_active(isComplete);
    // During a match an unfinished mission shows neither the stamp nor the button.
    m_Obj_Btn_Go->set_active(!isComplete && !isInGame);
}

void ItemStoryMission::_Btn_Go_On_Click() {
    SoundController::Play_Sound_Clicks();
}
