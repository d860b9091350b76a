// Boxes, rays and view volumes: what culling and picking need.
#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/core/math.h"

namespace engine {

struct Ray {
    Vec3 origin{};
    Vec3 direction{0.f, 0.f, 1.f};

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the axes; empty until it includes a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }

    void include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The smallest box along the axes that holds this one after the transform.
    Bounds transformed(const Mat4& transform) const;
    /// How far along the ray it enters the box, in lengths of its direction; 0 when it starts inside.
    std::optional<float> hitBy(const Ray& ray) const;
};

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// Never false for a box in view; may be true for one just outside a corner.
    bool touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> m_planes;  // normals point inward
};

}  // namespace engine
