// The saves that the monkey starts from, and what must hold of them whatever it does.
#pragma once

#include <string>

#include "engine/core/random.h"

// Past the lessons, with every mode open, plenty to spend, and a character and a length of progress drawn by lot.
void Make_Save_Rich(engine::Random& random);
// Writes the user's settings for the next launch, and returns them: none, offline, or a variant of the monsters.
std::string Vary_Settings(engine::Random& random);

// Throws Playtest_Failure when any balance, at home or in the night, is below 0.
void Require_No_Debts();
// The mode being played, and the last result.
std::string Describe_Night();
