// The player's experience, as the hub and the profile show it.
#pragma once

#include "foundation/save/database.h"

// The way through the present level. It is measured against the level's end rather than its span, so it never fills.
inline float Get_Experience_Fill(const Database& profile) {
    const int level = profile.ConfigXpToLevel();
    const int gained = profile.GetXpToLevel() - Database::XPLevelUpgrade(level - 1);
    return static_cast<float>(gained) / static_cast<float>(Database::XPLevelUpgrade(level));
}
