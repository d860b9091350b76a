// Triangles. `MeshData` is plain data that any thread may build; a `Mesh` is its finished, drawable form.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/gfx/geometry_buffer.h"

namespace engine {

struct Vertex {
    Vec3 position{0.f};
    Vec3 normal{0.f, 1.f, 0.f};
    Vec2 uv{0.f};
    Color32 color{255, 255, 255, 255};
};

/// An empty buffer laid out for `Vertex`.
GeometryBuffer makeVertexBuffer();

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< three to a triangle, clockwise seen from its front
    /// Where the indices are cut into the pieces of `Mesh::setPieces`, the last the end of all; none when
    /// the mesh is one piece.
    std::vector<std::size_t> pieceEnds;

    /// The corners run bottom left, top left, top right, bottom right, and show the `uv` rectangle.
    void addQuad(const std::array<Vec3, 4>& corners, const Rect& uv = {0.f, 0.f, 1.f, 1.f},
                 Color color = kWhite);
    /// Two triangles over four vertices that are already there, given clockwise.
    void joinQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Adds a transformed copy of another mesh: many things that never move draw fastest as one.
    void append(const MeshData& other, const Mat4& transform);
    /// Gives each vertex the mean normal of its triangles, weighted by their area.
    void computeNormals();
    Bounds bounds() const;
    void clear();
};

/// A part of a mesh that the frame's record tells apart from the rest.
struct MeshPiece {
    Bounds bounds;
    std::uint64_t contents = 0;  ///< a hash of its triangles
};

class Mesh {
public:
    explicit Mesh(MeshData data);

    /// A square of side 1 around the origin, facing -z.
    static const std::shared_ptr<Mesh>& quad();

    std::string name;

    const MeshData& data() const { return m_data; }
    const Bounds& bounds() const { return m_bounds; }
    std::size_t indexCount() const { return m_indexCount; }
    /// Takes the data's pieces, when they end where its indices do.
    void setData(MeshData data);
    /// Cuts the mesh into pieces at these ends of runs of its indices, the last of them the end of all. A
    /// mesh whose look changes all at once, such as the water's surface when its ripples move, is then drawn
    /// again only where its pieces lie rather than over all of its box, and is still drawn in one call; and
    /// where a frame is drawn again in parts, only the pieces that reach a part are drawn into it.
    void setPieces(std::span<const std::size_t> ends);
    const std::vector<MeshPiece>& pieces() const { return m_pieces; }
    const std::vector<std::size_t>& pieceEnds() const { return m_pieceEnds; }
    /// Gives up `data()` as soon as the GPU has it.
    void releaseDataAfterUpload() { m_keepData = false; }

    /// The mesh on the GPU. Needs GL.
    GeometryBuffer& buffer();

private:
    MeshData m_data;
    Bounds m_bounds;
    std::vector<MeshPiece> m_pieces;
    std::vector<std::size_t> m_pieceEnds;
    std::size_t m_indexCount = 0;
    bool m_stale = true;
    bool m_keepData = true;
    GeometryBuffer m_buffer = makeVertexBuffer();
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
