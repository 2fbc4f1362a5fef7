// When the other ways to play open, by the highest unlocked normal night.
#pragma once

#include "foundation/save/data_saved.h"

namespace Mode_Unlocks {

// Nights count from 1.
inline constexpr int kStoryNight = 3;
inline constexpr int kChallengeNight = 5;

inline int Newest_Night() {
    return DataSaved::Get_Max_Level_Unlocked_Index() + 1;
}

inline bool Is_Story_Open() {
    return Newest_Night() >= kStoryNight;
}

inline bool Is_Challenge_Open() {
    return Newest_Night() >= kChallengeNight;
}

}  // namespace Mode_Unlocks
