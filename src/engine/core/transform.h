// Position, rotation and scale, and their matrix.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Transform {
    Vec3 position{0.f};
    /// Degrees about z (roll), then x (positive looks down), then y (positive turns from +z toward +x).
    Vec3 rotation{0.f};
    Vec3 scale{1.f};

    /// Takes a matrix without shear or mirroring apart.
    static Transform of(const Mat4& matrix);
    Mat4 matrix() const;
};

/// The rotation that turns +z to `direction` without roll.
Vec3 rotationFacing(Vec3 direction);

/// From one angle in degrees to another, the short way round.
float lerpAngle(float from, float to, float t);

}  // namespace engine
