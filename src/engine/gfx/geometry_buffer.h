// Indexed vertices on the GPU, in a layout of the caller's choice.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/gl.h"

namespace engine {

/// One member of a vertex. The n-th attribute of a buffer is `layout(location = n)` in the shader.
struct VertexAttribute {
    enum class Type { Float, NormalizedByte };

    int components;
    Type type;
    std::size_t offset;
};

class GeometryBuffer {
public:
    /// Making a buffer needs no GL; uploading and drawing do.
    GeometryBuffer(std::size_t vertexSize, std::vector<VertexAttribute> attributes);

    bool uploaded() const { return m_layout.exists(); }

    /// Replaces the contents. Cheap enough to do every frame: the same contents again are not sent.
    template <class V>
    void upload(const std::vector<V>& vertices, std::span<const std::uint32_t> indices) {
        const auto bytes = std::as_bytes(std::span(vertices));
        uploadBytes(bytes, indices, contentsOf(bytes, indices));
    }
    /// As `upload`, with the `contentsOf` them known already.
    template <class V>
    void upload(const std::vector<V>& vertices, std::span<const std::uint32_t> indices,
                std::uint64_t contents) {
        uploadBytes(std::as_bytes(std::span(vertices)), indices, contents);
    }
    /// A hash of vertices and indices, by which an upload of the same again is known.
    static std::uint64_t contentsOf(std::span<const std::byte> vertices,
                                    std::span<const std::uint32_t> indices);

    /// Draws a run of the indices as triangles with the current shader and state.
    void draw(std::size_t firstIndex, std::size_t indexCount);
    void draw() { draw(0, m_indexCount); }
    /// As `draw`, in one call, with its parts told to the frame's record as the `parts` say. Given where the
    /// indices of each part end (`partEnds`, the parts running on from `firstIndex`), a frame drawn again in
    /// parts draws into each part of the screen only the parts that reach it.
    void drawParts(std::size_t firstIndex, std::size_t indexCount, std::span<const gl::Part> parts,
                   std::span<const std::size_t> partEnds = {});

    /// Draws the run once for each instance. An instance is a struct of `Vec4`s, which the shader receives at
    /// the locations after those of the vertex. Given a rectangle of the target (from -1 to 1) for each
    /// instance, each is told to the frame's record as a part of its own, so that a change in one counts only
    /// where it lies. The last few sets of instances are kept, so that a mesh drawn in several batches a
    /// frame sends none of them again while they stay the same.
    template <class I>
    void drawInstances(std::size_t firstIndex, std::size_t indexCount, std::span<const I> instances,
                       std::span<const Rect> reaches = {}) {
        drawInstanceBytes(firstIndex, indexCount, std::as_bytes(instances), sizeof(I), reaches, std::nullopt);
    }
    /// As `drawInstances`, for a run of a buffer that holds others beside it, whose own vertices and indices
    /// hash to `runContents`: the frame's record knows the call by the run alone, wherever it lies and
    /// whatever lies beside it, or by the `parts` of the run when they are given. Parts that are runs of the
    /// indices of their own, ending at their `partEnds`, are each drawn only where they reach, as pieces are.
    template <class I>
    void drawRunInstances(std::size_t firstIndex, std::size_t indexCount, std::uint64_t runContents,
                          std::span<const I> instances, std::span<const gl::Part> parts = {},
                          std::span<const std::size_t> partEnds = {}) {
        drawInstanceBytes(firstIndex, indexCount, std::as_bytes(instances), sizeof(I), {},
                          RunKnown{runContents, parts, partEnds});
    }
    /// As `drawRunInstances` of all the indices, for a buffer cut into pieces, each a run of the indices
    /// ending at its `pieceEnds` and told to the frame's record as its `parts` say. Where the frame is drawn
    /// again in parts, each is drawn only where it reaches.
    template <class I>
    void drawPieces(std::span<const std::size_t> pieceEnds, std::span<const I> instances,
                    std::span<const gl::Part> parts) {
        drawInstanceBytes(0, m_indexCount, std::as_bytes(instances), sizeof(I), {},
                          RunKnown{0, parts, pieceEnds});
    }

private:
    struct RunKnown {
        std::uint64_t contents;
        std::span<const gl::Part> parts;
        std::span<const std::size_t> pieceEnds;  // one for each part, when the parts are pieces of the run
    };

    /// The indices, once for each pass that the frame's record asks for.
    void drawPasses(int passes, std::size_t firstIndex, std::size_t indexCount);
    void uploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
                     std::uint64_t contents);
    void drawInstanceBytes(std::size_t firstIndex, std::size_t indexCount,
                           std::span<const std::byte> instances, std::size_t instanceSize,
                           std::span<const Rect> reaches, std::optional<RunKnown> run);
    /// How many times to make the call, told to the frame's record as one call or as one part an instance.
    int recordInstances(std::size_t firstIndex, std::size_t indexCount, std::span<const std::byte> instances,
                        std::size_t instanceSize, std::span<const Rect> reaches, std::optional<RunKnown> run);
    /// A buffer that holds these instances, sent now if none does, with the vertex's instance attributes
    /// pointing into it.
    void bindInstances(std::span<const std::byte> instances, std::size_t instanceSize);
    /// Points the instance attributes at the instance `first` of the buffer last bound.
    void pointInstances(std::size_t first);

    struct Instances {
        gl::Object buffer{gl::Kind::Buffer};
        std::uint64_t contents = 0;
        std::uint64_t lastUse = 0;
    };

    std::size_t m_vertexSize;
    std::vector<VertexAttribute> m_attributes;
    std::size_t m_indexCount = 0;
    std::uint64_t m_contents = 0;  // a hash of the vertices and indices
    gl::Object m_layout{gl::Kind::VertexArray};
    gl::Object m_vertices{gl::Kind::Buffer};
    gl::Object m_indices{gl::Kind::Buffer};
    std::array<Instances, 3> m_instances;
    Instances* m_pointedAt = nullptr;  // by the instance attributes
    std::size_t m_pointedInstanceSize = 0;
    std::size_t m_pointedFirst = 0;
    std::uint64_t m_instanceUses = 0;
    std::vector<gl::Part> m_parts;  // of the call being recorded, kept for their room
};

}  // namespace engine
