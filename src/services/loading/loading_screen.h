// What the two start-up loaders share: the title screen they draw on, and the way they leave it.
#pragma once

#include "foundation/prelude.h"

struct Loading_Screen {
    static constexpr int kHomeScene = 1;

    // Makes `object` the title screen.
    static Loading_Screen Build(Object& object);
    // Loads a scene, which ends the start scene and this routine with it, a second after it was asked for at the
    // soonest.
    static Routine LoadWithLoading(int sceneIndex);
    // The same as soon as the scene is ready.
    static Routine Load(int sceneIndex);

    Slider& bar;
    Label& progress;
};
