#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, Flash };

/// Maps progress from 0 to 1 onto the curve; the "back" curves overshoot by about a tenth.
float eased(Ease ease, float t);

}  // namespace engine
