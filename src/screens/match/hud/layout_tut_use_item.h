// The overlay of the booster lesson. The device popups, which do not freeze a match, make way for it.
#pragma once

#include "foundation/prelude.h"

class Layout_Tut_Use_Item final : public Component {
    void on_enable() override;
};
