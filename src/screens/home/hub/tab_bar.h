// The five tabs at the foot of the home screens.
#pragma once

#include <array>

#include "foundation/prelude.h"

class UI_Home;

namespace Tab_Bar {

inline constexpr int kTabCount = 5;

// By tab, from the left. The dots are hidden.
struct Parts {
    std::array<Ref<Object>, kTabCount> icons, dots;
};

Parts Build(Object& frame, UI_Home& hub);
// A copy of a tab as it looks when selected, at the tab's place on a whole-canvas parent, which answers as the tab does
// after running `before`.
Object& Build_Stand_In(Object& parent, int tab, UI_Home& hub, Action before);

}  // namespace Tab_Bar
