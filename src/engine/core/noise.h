// Smooth pseudo-random noise.
#pragma once

namespace engine {

/// Perlin noise in 0..1: 0.5 at whole coordinates, and always the same for the same point.
float perlinNoise(float x, float y);

}  // namespace engine
