/*
 * Builds triangle lists in memory and puts them on the GPU when they are first needed. `MeshData`
 * grows by adding vertices and then indices offset by the number of vertices already there. `Mesh`
 * takes such data, works out bounds and pieces at once and marks itself stale; the upload waits
 * until the buffer is asked for. The data may be dropped after that, while bounds, pieces and
 * index count stay.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

#include <glm/matrix.hpp>

namespace engine {
namespace {

// A zero vector, as from a triangle without area or a vertex that no triangle uses, gives up
// instead of a division by zero.
Vec3 unitOrUp(Vec3 direction) {
    const float length = glm::length(direction);
    return length > 0.f ? direction / length : Vec3(0.f, 1.f, 0.f);
}

}  // namespace

GeometryBuffer makeVertexBuffer() {
    using enum VertexAttribute::Type;
    return GeometryBuffer(sizeof(Vertex), {{3, Float, offsetof(Vertex, position)},
                                           {3, Float, offsetof(Vertex, normal)},
                                           {2, Float, offsetof(Vertex, uv)},
                                           {4, NormalizedByte, offsetof(Vertex, color)}});
}

void MeshData::addQuad(const std::array<Vec3, 4>& corners, const Rect& uv, Color color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const std::array<Vec2, 4> uvs{
        {{uv.x, uv.y}, {uv.x, uv.top()}, {uv.right(), uv.top()}, {uv.right(), uv.y}}};
    const Color32 packed = toColor32(color);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices.push_back({.position = corners[i], .uv = uvs[i], .color = packed});
    }
    joinQuad(first, first + 1, first + 2, first + 3);
}

void MeshData::joinQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Both triangles share the diagonal from a to c and keep the clockwise order: 0 1 2 3 gives 0
    // 1 2 and 0 2 3.
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void MeshData::append(const MeshData& other, const Mat4& transform) {
    // Taken before any vertex is added: with 4 vertices already here, the other mesh's index 2
    // becomes 6.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling,
    // and the 3x3 part leaves out the translation.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * Vec4(vertex.position, 1.f);
        vertex.normal = unitOrUp(forNormals * vertex.normal);
        vertices.push_back(vertex);
    }
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

void MeshData::computeNormals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0.f);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Left at its full length, which is twice the triangle's area, so that the sum weighs
        // larger triangles more. For `Mesh::quad` it points to -z, the side from which the corners
        // run clockwise.
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : vertices) vertex.normal = unitOrUp(vertex.normal);
}

Bounds MeshData::bounds() const {
    Bounds box;
    for (const Vertex& vertex : vertices) box.include(vertex.position);
    return box;
}

void MeshData::clear() {
    vertices.clear();
    indices.clear();
    pieceEnds.clear();
}

Mesh::Mesh(MeshData data) { setData(std::move(data)); }

const MeshPtr& Mesh::quad() {
    static const MeshPtr mesh = [] {
        MeshData data;
        data.addQuad({{{-0.5f, -0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f}, {0.5f, -0.5f, 0.f}}});
        data.computeNormals();
        return std::make_shared<Mesh>(std::move(data));
    }();
    return mesh;
}

void Mesh::setData(MeshData data) {
    m_data = std::move(data);
    m_bounds = m_data.bounds();
    m_indexCount = m_data.indices.size();
    m_stale = true;
    m_pieces.clear();
    m_pieceEnds.clear();
    // Ends that do not match the indices, say because triangles were added after the cut, are
    // ignored and the mesh stays whole.
    if (!m_data.pieceEnds.empty() && m_data.pieceEnds.back() == m_indexCount) setPieces(m_data.pieceEnds);
}

// A piece is known by its indices and the vertices from the lowest that they name to the highest.
void Mesh::setPieces(std::span<const std::size_t> ends) {
    // Reads the vertices and indices in `m_data`, so it has to run while they are still held. The
    // ends must not decrease: 6 and 12 cut two quads into indices 0 to 5 and 6 to 11.
    m_pieces.clear();
    m_pieceEnds.assign(ends.begin(), ends.end());
    std::size_t first = 0;
    for (const std::size_t end : ends) {
        const auto run = std::span(m_data.indices).subspan(first, end - first);
        MeshPiece& piece = m_pieces.emplace_back();
        // The checked access throws for an index without a vertex, before the unchecked span below
        // is formed.
        for (const std::uint32_t index : run) piece.bounds.include(m_data.vertices.at(index).position);
        // A repeated end makes an empty piece, which has no lowest or highest index and keeps the
        // hash 0.
        if (!run.empty()) {
            const auto [low, high] = std::ranges::minmax(run);
            const auto named = std::span(m_data.vertices).subspan(low, high - low + 1);
            // Rotating one hash keeps two equal ones from cancelling out to 0.
            piece.contents = gl::hashOf(std::as_bytes(run)) ^ std::rotl(gl::hashOf(std::as_bytes(named)), 1);
        }
        first = end;
    }
}

GeometryBuffer& Mesh::buffer() {
    if (m_stale || !m_buffer.uploaded()) {
        m_buffer.upload(m_data.vertices, m_data.indices);
        m_indexCount = m_data.indices.size();
        m_stale = false;
        // Must follow the upload, which reads this data; the index count was stored above because
        // it cannot be taken from the data afterwards.
        if (!m_keepData) m_data = {};
    }
    return m_buffer;
}

}  // namespace engine
