/*
 * Turns a node's placement and the lens settings into matrices, and carries points between world,
 * viewport and screen. The conversions call `refresh` first, which works the matrices out again
 * only when the lens has changed. Picking runs the other way: `rayThrough` goes by `screenToWorld`
 * to `viewportToWorld`, which undoes `worldToScreen`.
 */
#include "engine/scene/camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/app/screen.h"
#include "engine/gfx/render_target.h"
#include "engine/scene/node.h"

namespace engine {

IVec2 Camera::pixelSize() const { return target ? target->size() : screen::size(); }

Vec2 Camera::halfExtentAt(float distance) const {
    const Vec2 pixels = pixelSize();
    // At 60 degrees and distance 10, half the height is 10 * tan(30°), about 5.77. An orthographic
    // size takes its place whatever the distance.
    const float halfHeight = orthographicSize.value_or(distance * std::tan(toRadians(fieldOfView) * 0.5f));
    return {halfHeight * pixels.x / pixels.y, halfHeight};
}

void Camera::refresh() const {
    const Lens lens{node().worldMatrix(),
                    {fieldOfView, orthographicSize.value_or(0.f), nearPlane, farPlane},
                    pixelSize(),
                    orthographicSize.has_value()};
    if (lens == m_lens) return;
    m_lens = lens;

    m_toWorld = lens.pose;
    // Unit axes drop the node's scale, so depth in the view stays in world units.
    for (int axis = 0; axis < 3; ++axis) m_toWorld[axis] = glm::normalize(m_toWorld[axis]);
    m_view = glm::inverse(m_toWorld);
    const Vec2 half = halfExtentAt(nearPlane);
    const Mat4 projection = lens.orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    m_viewProjection = projection * m_view;
}

Mat4 Camera::viewProjection() const {
    refresh();
    return m_viewProjection;
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    refresh();
    const Vec3 seen = m_view * Vec4(world, 1.f);
    // In perspective the extent at distance 0 is 0, and the division below would have no answer.
    if (seen.z == 0.f && !orthographicSize) return Vec3(0.f);
    // With a half height of 5, a point 2.5 above the axis lands at 2.5 / 5 * 0.5 + 0.5 = 0.75 of
    // the height.
    const Vec2 viewport = Vec2(seen) / halfExtentAt(seen.z) * 0.5f + 0.5f;
    return {viewport * Vec2(m_lens.pixels), seen.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    return viewportToWorld({Vec2(point) / Vec2(pixelSize()), point.z});
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    refresh();
    return m_toWorld * Vec4((Vec2(point) * 2.f - 1.f) * halfExtentAt(point.z), point.z, 1.f);
}

Ray Camera::rayThrough(Vec2 pixel) const {
    // Two depths under one pixel give the direction, which serves both projections; distances
    // along the ray count from the near plane.
    const Vec3 start = screenToWorld({pixel, nearPlane});
    return {start, glm::normalize(screenToWorld({pixel, farPlane}) - start)};
}

bool Camera::sees(const Bounds& world) const { return Frustum(viewProjection()).touches(world); }

}  // namespace engine
