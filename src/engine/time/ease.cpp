/*
 * Computes each curve directly from t, without state; all of them give 0 at 0 and 1 at 1, so a
 * tween begins and ends on its own values.
 */
#include "engine/time/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear:
        case Ease::Flash:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - rest * rest;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic:
            return 1 - rest * rest * rest;
        case Ease::InOutSine:
            return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::InBack:
            // Dips below zero first: t = 0.5 gives 0.25 * (0.5 - 0.85), about -0.09. OutBack
            // mirrors this with 1.09.
            return t * t * (t - kOvershoot * rest);
        case Ease::OutBack:
            return 1 - rest * rest * (rest - kOvershoot * t);
    }
    return t;
}

}  // namespace engine
