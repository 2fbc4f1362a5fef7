// The stand-ins for a person with which the nights are measured. They touch only the screen, at a person's pace, know
// only what it and the menus show, and never watch a video or spend a gem in a night.
#pragma once

#include "foundation/data/named_enum.h"

class Playtest;

// Spelt as on the command line. `idle` buys nothing, `casual` buys something affordable every few seconds, and
// `skilled` plans.
NAMED_ENUM(Player, idle, casual, skilled);

struct Night_Result {
    bool won = false;
    bool killed_All = false;  // rather than lasting until dawn
    float game_Seconds = 0;   // from the loading screen to the result
    int owners_Left = 0;      // computer owners who still have their beds
    float lowest_Door = 1;    // the least share of its health that the player's door was seen with
    int bed_Level = 0;        // as shown
    int monster_Level = 0;
};

// Plays the night that is on, or about to load, until its result shows. Throws Playtest_Failure if it never does.
Night_Result Play_Night(Playtest& game, Player player);
