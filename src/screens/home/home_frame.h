// What the home frame covers of the canvas, for the pages that are shown under it.
#pragma once

namespace Home_Frame {

// Canvas pixels from the top and from the bottom edge.
inline constexpr float kCountersHeight = 124;
inline constexpr float kTabBarHeight = 200;

}  // namespace Home_Frame
