// The one check of everything that the game reads from its assets: tables, maps, pictures, rigs, effects and sounds.
#pragma once

#include "foundation/data/content_problems.h"

enum class Content_Check {
    Quick,     // for every launch
    Thorough,  // also walks every map, which takes a navigation mesh for each
};

Content_Problems Check_Content(Content_Check depth);
