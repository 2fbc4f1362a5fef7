// The themed kit that every screen is built from. docs/screens.md shows how to use it.
#pragma once

#include "screens/widgets/buttons.h"
#include "screens/widgets/controls.h"
#include "screens/widgets/frames.h"
#include "screens/widgets/pieces.h"
