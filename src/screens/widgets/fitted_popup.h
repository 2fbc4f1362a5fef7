// A popup that is as high as what it shows.
#pragma once

#include "screens/widgets/frames.h"

namespace kit {

inline constexpr float kRibbonOverhang = 40;

/// Makes the popup's body a column, and the panel follow its height. Returns the body. `under_Title` is the room left
/// under the margin for the lower part of the title's ribbon.
inline Box_Node Fit_Height(const Popup_Parts& popup, float gap, float under_Title = kRibbonOverhang) {
    constexpr float kBottomMargin = 64;
    popup.title.Loose();
    popup.panel.Size(popup.panel.widget().size().x, 0).Column(0).Padding(0, kBottomMargin);
    Box(popup.panel, "Under_Title").Size(1, under_Title).object().set_sibling_index(0);
    return popup.body.At(0, 0).Size(0, 0).Column(gap);
}

}  // namespace kit
