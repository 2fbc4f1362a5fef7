// The progress that a player brings to a night, and how a sensible one spends between nights.
#pragma once

#include <variant>

#include "playtest/players/track.h"
#include "screens/home/perks/perk.h"

// Spelt as on the command line. `fresh` is a new installation, and `max` has every perk and the best of a character.
// `earned` has what winning each earlier night of the track once pays, with no video, gift, quest or chest, sensibly
// spent. Besides, it has won the main nights up to a challenge's own number or one past a story night's, and for the
// hard story all of them and the story.
NAMED_ENUM(Account, fresh, earned, max);

// Turns a fresh save into that account as it stands before the night, counted from 1.
void Set_Up_Account(Account account, const Track& track, int night);

struct Level_Up {};  // of the equipped character
struct Hire {        // and equip
    Type_Character character;
};
using Home_Purchase = std::variant<Perk, Level_Up, Hire>;

// Empty when there is nothing to buy now.
std::optional<Home_Purchase> Choose_Home_Purchase();
