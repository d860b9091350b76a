/*
 * Shifts glm's signed Perlin noise into 0..1, clamping any overshoot.
 */
#include "engine/core/noise.h"

#include <glm/gtc/noise.hpp>

#include "engine/core/math.h"

namespace engine {

float perlinNoise(float x, float y) { return clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y))); }

}  // namespace engine
