// The four runs of nights that a player can work through.
#pragma once

#include "foundation/data/content.h"

// Pairs a name with a gameplay mode, whose level list in the game's content gives the number of
// nights; two of the tracks share one mode and differ only in name and the hard flag.
struct Track {
    std::string_view name;
    Type_Mode_Gameplay mode;
    bool is_Hard = false;

    int Count_Nights() const { return static_cast<int>(content().Get_Levels(mode).m_All_Level.size()); }
};

inline constexpr Track kMainTrack{"main", Type_Mode_Gameplay::Story};
inline constexpr Track kStoryTrack{"story", Type_Mode_Gameplay::Story_Level};
inline constexpr Track kChallengeTrack{"challenge", Type_Mode_Gameplay::Challenge};
inline constexpr Track kHardStoryTrack{"story-hard", Type_Mode_Gameplay::Story_Level, true};
inline constexpr std::array kTracks{kMainTrack, kStoryTrack, kChallengeTrack, kHardStoryTrack};
