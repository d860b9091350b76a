// The shapes that a movement's progress can take.
#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutQuart, InOutSine, OutBack };

/// Maps time in 0..1 (clamped) to progress, from exactly 0 to exactly 1.
float eased(Ease ease, float t);

}  // namespace engine
