/*
 * Moves boxes through transforms and tests them against rays and view volumes, working axis by
 * axis or plane by plane instead of visiting all eight corners. An empty box stays empty, is never
 * hit and is never in view.
 */
#include "engine/core/bounds.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

namespace engine {

Bounds Bounds::transformed(const Mat4& transform) const {
    if (empty()) return *this;
    const Vec3 extent = size();
    Vec3 span(0.f);
    // Each edge of the box adds its absolute reach along every world axis: a size of (4, 1, 2)
    // turned by 90 degrees about y becomes (2, 1, 4).
    for (int axis = 0; axis < 3; ++axis) span += glm::abs(Vec3(transform[axis])) * extent[axis];
    return around(transform * Vec4(center(), 1.f), span);
}

std::optional<float> Bounds::hitBy(const Ray& ray) const {
    if (empty()) return std::nullopt;
    // Starting at 0 rules out boxes behind the ray and gives 0 from inside.
    float enter = 0.f;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float start = ray.origin[axis];
        const float step = ray.direction[axis];
        // A ray parallel to these faces cannot cross them, and dividing could give 0/0.
        if (step == 0.f) {
            if (start < min[axis] || start > max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (min[axis] - start) / step;
        const float toMax = (max[axis] - start) / step;
        // A negative step meets the max face first, hence the inner min and max. From -5 with step
        // 1, a box from -1 to 1 is entered at 4 and left at 6.
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Frustum::Frustum(const Mat4& viewProjection) {
    // glm stores columns; transposed, `rows[i]` is a row, and -w <= x <= w becomes two planes, row
    // 3 plus and minus row 0.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        m_planes[2 * axis] = rows[3] + rows[axis];
        m_planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::touches(const Bounds& box) const {
    // Tests the corner farthest along the plane's normal: if even that one is outside, the whole
    // box is.
    const auto innermostCornerIsInside = [&box](const Vec4& plane) {
        return plane.x * (plane.x > 0.f ? box.max.x : box.min.x) +
                   plane.y * (plane.y > 0.f ? box.max.y : box.min.y) +
                   plane.z * (plane.z > 0.f ? box.max.z : box.min.z) + plane.w >=
               0.f;
    };
    return !box.empty() && std::ranges::all_of(m_planes, innermostCornerIsInside);
}

}  // namespace engine
