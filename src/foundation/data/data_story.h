// The story mode's dialogue and missions.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "foundation/data/home_types.h"
#include "foundation/data/table_lookup.h"

// Only SLEEP_WAIT_30S holds a line back, until the match next moves the dialogue on.
NAMED_ENUM(ConditionStoryDialogue, WHEN_INIT_LEVEL, CONTINUE, SLEEP_WAIT_30S, Boss_Crazy_Bugbear, Boss_Dracula);

// One level's dialogue: four lists with an entry for each line.
struct DataStory {
    int levelAppear = 0;  // the story level, counted from 1
    std::vector<std::string> storyEN, storyVN;
    std::vector<ConditionStoryDialogue> conditionStoryDialogues;
    std::vector<engine::Sprite> spritesCharacter;
};

struct SODataStoryDialogue {
    std::vector<DataStory> dataStories;

    // The dialogue of a level counted from 1, or the first one when that level has none.
    const DataStory& Get_Data_Story(int level) const {
        const auto story = std::ranges::find(dataStories, level, &DataStory::levelAppear);
        return story != dataStories.end() ? *story : dataStories.at(0);
    }
    bool Get_Has_Dialogue(int level) const {
        return std::ranges::count(dataStories, level, &DataStory::levelAppear) > 0;
    }

    // These take a position in the list, not a level.
    const std::string& StoryEn(int index, int indexItem) const { return Exact_Entry(At(index).storyEN, indexItem); }
    const std::string& StoryVn(int index, int indexItem) const { return Exact_Entry(At(index).storyVN, indexItem); }
    ConditionStoryDialogue Condition_Story_Dialogue(int index, int indexItem) const {
        return Exact_Entry(At(index).conditionStoryDialogues, indexItem);
    }
    engine::Sprite Sprites_Character(int index, int indexItem) const {
        return Exact_Entry(At(index).spritesCharacter, indexItem);
    }

private:
    const DataStory& At(int index) const { return Exact_Entry(dataStories, index); }
};

struct List_Level_Mission {
    std::vector<int> typeLevelMission;  // three mission numbers, counted from 1; the first is the win
};

struct Data_Level_Mission {
    std::vector<List_Level_Mission> levelMission;

    const std::vector<int>& Get_Data_Level_Mission(int levelStory) const {
        return Wrapped_Entry(levelMission, levelStory).typeLevelMission;
    }
};

NAMED_ENUM(Type_Story_Mission, NONE, SURRIVIVAL, UPGRADE, DESTROY, LAST = 9999);

struct Data_Item_Story_Mission {
    std::string desVn, desEn;
    Type_Story_Mission type_Story_Mission{};
};

struct Data_Story_Mission {
    std::vector<Data_Item_Story_Mission> m_Data_Each_Charater_Chest;

    // `index` is the mission number less one.
    const Data_Item_Story_Mission& Get_Data_Story_Mission(int index) const {
        return Wrapped_Entry(m_Data_Each_Charater_Chest, index);
    }
};
