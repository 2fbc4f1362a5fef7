// Makes its object hop now and then, to draw the eye, and puts it back when it is hidden.
#pragma once

#include "foundation/prelude.h"

class AnimButton : public Component {
public:
    // `distance` is in world units; `duration` is the time of the way up, and again of the way down.
    explicit AnimButton(float distance = 0.1f, float duration = 0.5f)
        : moveDistance(distance), moveDuration(duration) {}

private:
    void on_enable() override;
    void on_disable() override;

    void Set_Lift(float lift);

    float moveDistance;
    float moveDuration;
    float m_Lift = 0;  // in the parent's space
    Tween m_Loop;
};
