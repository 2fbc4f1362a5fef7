// One night of a level picker.
#pragma once

struct LevelCellData {
    int levelNumber = 1;       // counts from 1
    int maxLevelUnlocked = 0;  // an index, so it counts from 0

    int Level_Index() const { return levelNumber - 1; }
    bool Is_Locked() const { return Level_Index() > maxLevelUnlocked; }
    // The newest night that can be played.
    bool Is_Next() const { return Level_Index() == maxLevelUnlocked; }
    // The hand points out the first two nights.
    bool Has_Tutorial_Hand() const { return Is_Next() && maxLevelUnlocked < 2; }
};
