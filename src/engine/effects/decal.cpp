/*
 * Draws a square picture laid over the ground as a grid of cells whose vertices follow the
 * ground's height. `draw` has `drape` rebuild the grid when the decal's place, turn or size
 * differs from the last one draped, and otherwise reuses it. The grid is then culled by its bounds
 * and copied into the render list.
 */
#include "engine/effects/decal.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_list.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kCellSide = 0.5f;
constexpr float kMaxCells = 16.f;
constexpr float kLift = 0.04f;  // keeps a decal clear of ground that bulges between its vertices

// The nearest ground wins, looking from the node itself up through its parents.
const Ground* groundOf(const Node* node) {
    for (; node; node = node->parent()) {
        if (const Ground* ground = node->get<Ground>()) return ground;
    }
    return nullptr;
}

}  // namespace

void Decal::drape(Vec2 center, Vec2 halfRight) const {
    const Ground* ground = groundOf(&node());
    // `size` is half a side, so a size of 1.2 wants 2.4 / 0.5 = 4.8, rounded up to 5 cells.
    // Without ground a single flat cell at height 0 will do.
    const float cellsWanted = ground ? std::ceil(2.f * size / kCellSide) : 1.f;
    const auto cells = static_cast<std::uint32_t>(std::clamp(cellsWanted, 1.f, kMaxCells));
    // `halfRight` turned by a quarter, so the grid stays square.
    const Vec2 halfAhead(-halfRight.y, halfRight.x);

    m_draped.clear();
    for (std::uint32_t row = 0; row <= cells; ++row) {
        for (std::uint32_t column = 0; column <= cells; ++column) {
            const Vec2 uv = Vec2(column, row) / static_cast<float>(cells);
            const Vec2 at = center + halfRight * (2.f * uv.x - 1.f) + halfAhead * (2.f * uv.y - 1.f);
            const float height = ground ? ground->heightAt(at.x, at.y) : 0.f;
            m_draped.vertices.push_back({.position = {at.x, height + kLift, at.y}, .uv = uv});
            const std::uint32_t here = row * (cells + 1) + column;
            // A cell is joined once its last corner exists. With 2 cells a side, vertex 4 closes
            // the first cell from vertices 0, 3, 4 and 1.
            if (row > 0 && column > 0) m_draped.joinQuad(here - cells - 2, here - 1, here, here - cells - 1);
        }
    }
    m_bounds = m_draped.bounds();
}

void Decal::draw(RenderList& list) const {
    // Written so that a NaN size is turned away as well.
    if (!(size > 0.f)) return;
    const Mat4& world = node().worldMatrix();
    // Only the turn about the vertical is taken from the node; its tilt and scale have no part in
    // the grid's shape.
    const float turn = std::atan2(world[0].z, world[0].x);
    const Vec2 center(world[3].x, world[3].z);
    const Vec2 halfRight = Vec2(std::cos(turn), std::sin(turn)) * size;
    // The length of `halfRight` is the size and its direction the turn, so these four numbers
    // cover all three.
    if (const Vec4 place(center, halfRight); place != m_drapedFor) {
        m_drapedFor = place;
        drape(center, halfRight);
    }
    // This has to follow the draping, which brings the bounds up to date.
    if (!list.view().frustum.touches(m_bounds)) return;

    MeshData& triangles = list.addTriangles(*material, texture.get(), m_bounds.center());
    // The list's mesh may already hold vertices, so the decal's indices are moved up by their
    // count.
    const auto first = static_cast<std::uint32_t>(triangles.vertices.size());
    const Color32 packed = toColor32(color);
    // The colour is set on the copies, so changing it needs no new draping.
    for (const Vertex& vertex : m_draped.vertices) triangles.vertices.emplace_back(vertex).color = packed;
    for (const std::uint32_t index : m_draped.indices) triangles.indices.push_back(first + index);
}

}  // namespace engine
