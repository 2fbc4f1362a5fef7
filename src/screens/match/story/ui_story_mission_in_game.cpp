/*
 * Fills the mission popup from the profile each time it opens. LoadData reads the level's mission
 * numbers and their completion as two parallel lists and passes row i the i-th entry of both; each
 * row then looks up its own reward.
 */
#include "screens/match/story/ui_story_mission_in_game.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "screens/home/story_missions/story_mission_reward.h"

void ItemStoryMissionInGame::SetData(bool isComplete, const std::string& des) {
    Item_UI_Mission_StoryLevel::SetData(isComplete, des);
    // The reward depends on the level and its difficulty, not on the mission, so the rows of one
    // popup all show the same amounts.
    SetCoinMoneyReward();
    m_Icon_Fire->set_sprite(engine::sprite(isComplete ? "icons/fire-done" : "icons/fire-undone"));
}

void ItemStoryMissionInGame::SetCoinMoneyReward() {
    const bool isHard = Database::instance->GetHardLevel();
    const int level = Database::instance->Get_Current_Loading_Level_Story(isHard);
    const Story_Mission_Reward reward = Get_Story_Mission_Reward(level, isHard);
    txtCoin->set_text(std::to_string(reward.gems));
    txtMoney->set_text(std::to_string(reward.blood));
}

void UI_Story_Mission_In_Game::LoadData() {
    const Database& profile = *Database::instance;
    const bool isHard = profile.GetHardLevel();
    const int level = profile.Get_Current_Loading_Level_Story(isHard);
    const auto missions = profile.ListMissionPass(level, isHard);
    const auto complete = profile.Get_Data_Mission_Complete(level, isHard);
    for (std::size_t i = 0; i < _itemUIMissionStories.size(); ++i) {
        // `at` throws if either list is shorter than the rows, rather than reading past its end.
        _itemUIMissionStories[i]->SetData(complete.at(i), DesMission(missions.at(i)));
    }
}

const std::string& UI_Story_Mission_In_Game::DesMission(int mission_Number) {
    // Missions are numbered from 1 and the table from 0, so mission 1 is entry 0.
    const Data_Item_Story_Mission& mission = content().story_Missions.Get_Data_Story_Mission(mission_Number - 1);
    return DataSaved::Is_Vietnamese_Lang() ? mission.desVn : mission.desEn;
}
