// The one test that every developer key goes through, so that none of them is a cheat on a player's keyboard.
#pragma once

#include "engine/ui/input.h"
#include "foundation/root_manager.h"

// Whether the key went down this frame, in test mode, while nothing is being typed.
inline bool Developer_Key_Pressed(engine::Key key) {
    return RootManager::Check_Is_Test_Level() && !engine::input().wants_text() && engine::input().key_pressed(key);
}
