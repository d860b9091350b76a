// Matching points in tests.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/math.h"

// Compares by straight-line distance, so the errors of all three axes count together.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, engine::Vec3(x, y, z)) < 0.002f;
}
