// Sorting orders of the advert layer's canvases, which lie over every screen of the game.
#pragma once

namespace Ad_Layers {

inline constexpr int kOverlays = 10'000;
inline constexpr int kVideo = kOverlays + 1;

}  // namespace Ad_Layers
