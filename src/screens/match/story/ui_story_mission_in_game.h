// Lists the missions of the story level being played, with how each stands and what it pays. It only shows them.
#pragma once

#include <string>
#include <vector>

#include "foundation/base_ui.h"
#include "screens/home/story_missions/mission_lines.h"

class ItemStoryMissionInGame : public Item_UI_Mission_StoryLevel {
public:
    static ItemStoryMissionInGame& Build(Object& object);

    void SetData(bool isComplete, const std::string& des);

private:
    void SetCoinMoneyReward();

    Ref<Image> m_Icon_Fire;
    Ref<Label> txtCoin, txtMoney;
};

class UI_Story_Mission_In_Game : public Base_UI {
public:
    static UI_Story_Mission_In_Game& Build(Object& object);

private:
    void OnReadyOpenUI() override { LoadData(); }

    void LoadData();
    static const std::string& DesMission(int mission_Number);

    std::vector<Ref<ItemStoryMissionInGame>> _itemUIMissionStories;
};
