// What the two start-up loaders share: the title screen they draw on, and the way they leave it.
#pragma once

#include "foundation/prelude.h"

struct Loading_Screen {
    static constexpr int kHomeScene = 1;

    // Makes `object` the title screen.
    static Loading_Screen Build(Object& object);
    // Loads a scene, which ends the start scene and this routine with it.
    static Routine LoadWithLoading(int sceneIndex);

    Slider& bar;
    Label& progress;
};
