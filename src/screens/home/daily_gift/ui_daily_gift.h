// The popup of the seven-day gift.
#pragma once

#include "foundation/base_ui.h"

class Canvas_Home;

class UI_Daily_Gift final : public Base_UI {
public:
    static UI_Daily_Gift& Build(Object& object, const Canvas_Home& canvas);
};
