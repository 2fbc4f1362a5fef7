// The whole check of the game's content: the tables' own rules, then every rig, effect and sound that the game asks
// for.
#pragma once

#include "foundation/data/content_problems.h"

// Loads whatever it checks, so the first match finds it ready.
Content_Problems Check_Content();
