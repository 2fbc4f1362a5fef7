// What the two start-up loaders share: the title screen they draw on, and the way they leave it.
#pragma once

#include "foundation/prelude.h"

struct Loading_Screen {
    // Makes `object` the title screen.
    static Loading_Screen Build(Object& object);
    // Loads the home scene, which ends the start scene and this routine with it.
    static Routine Leave_For_Home();

    Slider& bar;
    Label& progress;
};
