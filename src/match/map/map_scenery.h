// All of a map that is only to be looked at, as it is before any room is lit.
#pragma once

#include "foundation/prelude.h"

struct Map_Layout;

// Lays the floors, carpets, shadows and lamplight under `map`, and returns the ground that lies under and around them.
SpriteRenderer& Build_Scenery(Object& map, const Map_Layout& layout);
// Dresses `hint` as a pointer at the tutorial's bed.
void Build_Bed_Hint(Object& hint);
