// Components that only mark an object or carry a note for whoever inspects the scene. None has an effect on the game.
#pragma once

#include <array>
#include <map>

#include "foundation/singleton.h"

class Energy_Controller : public Singleton<Energy_Controller> {};

class CaptureScreenUtils : public Component {};

// A point of interest.
struct Draw_Gizmos : Component {
    Color m_Color;
    float m_Radius = 0.2f;
};

// A blank sheet of the ten story levels' three missions.
struct DrennToolInpsector : Component {
    void on_create() override {
        for (int level = 0; level < 10; ++level) listLevelComplete[level] = {};
    }

    std::map<int, std::array<bool, 3>> listLevelComplete;
};
