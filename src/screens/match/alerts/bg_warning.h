// The red glow that pulses round the edge of the screen. The banner and the roster share it, so either may end it.
#pragma once

#include "foundation/prelude.h"

class BG_Warning : public Component {
public:
    static BG_Warning& Build(Object& object);

    // Each call while it is on starts the pulse again from its faintest.
    void Show_Effect(bool is_Active);

private:
    void Swing(float to);

    Ref<Image> m_Img_Warning;
    float m_Min_Alpha = 0.3f;
    float m_Max_Alpha = 1;
    bool m_Is_Active = false;
};
