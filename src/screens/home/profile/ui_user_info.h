// The player's profile: name, level, avatar and title, with a grid to choose each of the last two from.
#pragma once

#include "foundation/base_ui.h"

class UI_User_Info final : public Base_UI {
public:
    static UI_User_Info& Build(Object& object);
};
