// A popup that is as high as what it shows.
#pragma once

#include "screens/widgets/frames.h"

namespace kit {

/// Makes the popup's body a column, and the panel follow its height. Returns the body.
inline Box_Node Fit_Height(const Popup_Parts& popup, float gap) {
    constexpr float kBottomMargin = 64;
    constexpr float kRibbonOverhang = 40;
    popup.title.Loose();
    popup.panel.Size(popup.panel.widget().size().x, 0).Column(0).Padding(0, kBottomMargin);
    Box(popup.panel, "Under_Title").Size(1, kRibbonOverhang).object().set_sibling_index(0);
    return popup.body.At(0, 0).Size(0, 0).Column(gap);
}

}  // namespace kit
