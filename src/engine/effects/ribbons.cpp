/*
 * Builds camera-facing strips from a row of world-space points, two vertices a point. `Line`
 * converts its points from the node's space and passes them whole or in pairs; `Trail` records the
 * node's world positions after each update and passes them as they are.
 */
#include "engine/effects/ribbons.h"

#include <algorithm>
#include <span>

#include "engine/render/render_list.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

void drawRibbon(RenderList& list, std::span<const Vec3> points, const RibbonStyle& style) {
    if (points.size() < 2) return;
    MeshData& triangles = list.addTriangles(*style.material, nullptr, points.front());
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        // Counts points, not distance: of 5 points the second is at 0.25 however far it lies from
        // the first.
        const float along = static_cast<float>(i) / static_cast<float>(last);
        const Vec3 heading = points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1];
        const Vec3 across = glm::cross(points[i] - list.view().uniforms.cameraPosition, heading);
        const float length = glm::length(across);
        // Where points coincide or the strip runs straight at the camera there is no sideways
        // direction, and the strip narrows to nothing there.
        const Vec3 half = length > 0.f ? across * (style.width.at(along) * 0.5f / length) : Vec3(0.f);
        const Color32 color = toColor32(style.color.at(along));

        // Indices count from what the mesh already holds, so they stay right if it is not empty.
        const auto next = static_cast<std::uint32_t>(triangles.vertices.size());
        triangles.vertices.push_back({.position = points[i] - half, .uv = {along, 0.f}, .color = color});
        triangles.vertices.push_back({.position = points[i] + half, .uv = {along, 1.f}, .color = color});
        if (i > 0) triangles.joinQuad(next - 2, next - 1, next + 1, next);
    }
}

}  // namespace

void Line::draw(RenderList& list) const {
    std::vector<Vec3> world;
    world.reserve(points.size());
    for (const Vec3& point : points) world.push_back(node().toWorld(point));
    if (!pairs) return drawRibbon(list, world, style);
    // An odd last point is left out, and the style's curves start anew for each segment.
    for (std::size_t i = 0; i + 1 < world.size(); i += 2)
        drawRibbon(list, std::span(world).subspan(i, 2), style);
}

void Trail::lateUpdate(float seconds) {
    for (Point& point : m_path) point.age += seconds;
    while (!m_path.empty() && m_path.back().age > lifetime) m_path.pop_back();
    const Vec3 here = node().worldPosition();
    // A resting node adds no points, so its trail shortens from the tail.
    if (m_path.empty() || m_path.front().position != here) m_path.push_front({here, 0.f});
}

void Trail::draw(RenderList& list) const {
    std::vector<Vec3> points;
    points.reserve(m_path.size());
    for (const Point& point : m_path) points.push_back(point.position);
    drawRibbon(list, points, style);
}

}  // namespace engine
