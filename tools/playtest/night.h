// A short cut into the match scene, past the home screens and the waiting room.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/data/actor_types.h"
#include "foundation/data/match_types.h"

class Playtest;

struct Night {
    Type_Mode_Gameplay mode = Type_Mode_Gameplay::Story;
    int level = 1;  // from 0; it chooses the map and the difficulty
    Type_Character character = Type_Character::Miner;
    std::uint64_t seed = 1;
    Type_Mode_Play side = Type_Mode_Play::Player;
    // The night as the level's table has it. Without this, it is what the next three say.
    bool as_authored = false;
    int players = 1;  // the human included; the others are `computer`s
    int seconds = 3600;
    std::vector<std::pair<Type_Player, int>> monsters;  // each kind with its spawn second
    Type_Character computer = Type_Character::Miner;    // None makes each a different one
    bool tutorials = false;                             // whether the lessons are still to be had
};

// Saves the mode, the side, the level and whether the lessons are had, as the home screens would.
void Save_Choices(const Night& night);
// Saves the choices, fills the roster and asks for the scene, which comes at the end of the frame.
void Load_Night(const Night& night);
// Puts the human on the nearest free bed, and waits for the door to shut.
void Go_To_Bed(Playtest& game);
