// What each mission of a story level pays.
#pragma once

struct Story_Mission_Reward {
    int gems = 0;
    int blood = 0;
};

// `level_Index` counts from 0. The hard story doubles the part that grows with the level, and so does the last level.
constexpr Story_Mission_Reward Get_Story_Mission_Reward(int level_Index, bool isHard) {
    constexpr int kLastLevelIndex = 9;
    constexpr int kBaseGems = 2, kBaseBlood = 150, kBloodPerStep = 5;
    const int steps = (level_Index + 1) * (isHard ? 2 : 1) * (level_Index == kLastLevelIndex ? 2 : 1);
    return {kBaseGems + steps, kBaseBlood + kBloodPerStep * steps};
}
