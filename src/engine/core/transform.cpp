/*
 * Converts between a matrix and position, Euler angles and scale. `of` and `matrix` use the same
 * y-x-z order of angles and must keep to it together.
 */
#include "engine/core/transform.h"

#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

namespace engine {

Transform Transform::of(const Mat4& matrix) {
    Transform parts{.position = matrix[3]};
    Mat4 turn(1.f);
    for (int axis = 0; axis < 3; ++axis) {
        parts.scale[axis] = glm::length(Vec3(matrix[axis]));
        // An axis scaled to 0 has no direction left, so it keeps the identity's column instead of
        // dividing by 0.
        if (parts.scale[axis] > 0.f) turn[axis] = matrix[axis] / parts.scale[axis];
    }
    Vec3 radians(0.f);
    glm::extractEulerAngleYXZ(turn, radians.y, radians.x, radians.z);
    parts.rotation = glm::degrees(radians);
    return parts;
}

Mat4 Transform::matrix() const {
    Mat4 result = glm::eulerAngleYXZ(toRadians(rotation.y), toRadians(rotation.x), toRadians(rotation.z));
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) result[axis] *= scale[axis];
    result[3] = Vec4(position, 1.f);
    return result;
}

Vec3 rotationFacing(Vec3 direction) {
    // y is negated because positive pitch looks down.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return {toDegrees(pitch), toDegrees(std::atan2(direction.x, direction.z)), 0.f};
}

// From 350 to 10 the remainder of -340 is 20, so halfway gives 360; the result is not wrapped.
float lerpAngle(float from, float to, float t) { return from + std::remainder(to - from, 360.f) * t; }

}  // namespace engine
