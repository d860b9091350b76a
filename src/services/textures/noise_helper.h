// Fractal noise, which roughens the terrain.
#pragma once

#include "engine/core/noise.h"

namespace NoiseHelper {

/// Each layer is twice as fine as the one before and half as strong, the first weighing a half.
inline float FbmNoise(float x, float y, int layers) {
    float sum = 0.f;
    float frequency = 1.f;
    for (int layer = 0; layer < layers; ++layer, frequency *= 2.f) {
        sum += 0.5f / frequency * engine::perlinNoise(x * frequency, y * frequency);
    }
    return sum;
}

}  // namespace NoiseHelper
