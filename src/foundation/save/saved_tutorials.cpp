/*
 * Lets the first night count as done when tutorials are off, without changing the saved flag.
 */
#include "foundation/save/saved_tutorials.h"

#include "foundation/root_manager.h"

bool Saved_Tutorials::Get_Is_Complete_Tutorial() {
    return !RootManager::Check_Is_On_Tutorials() || kFirstNight.Get();
}
