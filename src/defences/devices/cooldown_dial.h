// The round dial over a device that empties while it cools down.
#pragma once

#include "foundation/prelude.h"

class Cooldown_Dial : public Component {
public:
    // It starts hidden.
    static Cooldown_Dial& Add_To(Object& parent);

    void Run(float seconds);
    void Hide();

private:
    Ref<Image> tileSlider;
    Tween countDownTimeUse;
};
