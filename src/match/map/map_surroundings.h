// The land round a map, where nobody goes: woods, graves, lava or sea, by its theme.
#pragma once

#include "foundation/prelude.h"

struct Map_Layout;

// Returns the bare ground, which lies under the whole map and a margin round it.
SpriteRenderer& Build_Surroundings(Object& map, const Map_Layout& layout);
