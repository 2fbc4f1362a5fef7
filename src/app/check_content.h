// The one check of everything that the game reads from its assets: tables, maps, pictures, rigs, effects and sounds.
#pragma once

#include <filesystem>
#include <vector>

#include "foundation/data/content_problems.h"

enum class Content_Check {
    Quick,     // for every launch
    Thorough,  // also walks every map, which takes a navigation mesh for each
};

Content_Problems Check_Content(Content_Check depth);

// Map files that the game does not list yet, each checked by the rules of one map as a shipped one would be, and named
// as given.
Content_Problems Check_Map_Files(const std::vector<std::filesystem::path>& files);
