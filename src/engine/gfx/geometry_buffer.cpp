/*
 * Holds a mesh in GL buffers and draws it whole, in parts or as many copies. A draw first
 * describes itself to the frame's record by hashes of its data, gets back a number of passes, and
 * repeats its GL calls after `gl::pass` for each; with 0 passes it issues none. `uploadBytes` has
 * to come before any draw, since it sets up the vertex layout and the contents hash that draws are
 * known by. Copies' data sits in a small set of buffers, reused when the same bytes return.
 */
#include "engine/gfx/geometry_buffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// GL takes offsets into a buffer in the form of pointers.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL wants it so
}

/// Calls `draw(first, end)` for the runs of the pieces ending at `pieceEnds`, from `firstIndex`, that reach
/// the pass of the last call told to the frame's record, neighbours joined: the vertices of the others would
/// be shaded only to be cut away.
template <class Draw>
void drawPiecesReaching(int pass, std::size_t firstIndex, std::span<const std::size_t> pieceEnds, Draw draw) {
    // The run from `first` to `end` is held back until a gap shows. With pieces ending at 6, 12
    // and 18 from index 0, reaching pieces 0 and 1 make one call for 0 to 12, while 0 and 2 make
    // two calls. The ends are positions in the index buffer, not counts, and must ascend.
    std::size_t first = firstIndex;
    std::size_t end = firstIndex;
    for (std::size_t piece = 0; piece < pieceEnds.size(); ++piece) {
        const std::size_t pieceFirst = piece == 0 ? firstIndex : pieceEnds[piece - 1];
        if (!gl::reaches(pass, piece)) continue;
        if (pieceFirst != end) {
            if (end > first) draw(first, end);
            first = pieceFirst;
        }
        end = pieceEnds[piece];
    }
    // The last run has no gap after it to set it off; if no piece reached the pass, both ends are
    // still equal.
    if (end > first) draw(first, end);
}

}  // namespace

GeometryBuffer::GeometryBuffer(std::size_t vertexSize, std::vector<VertexAttribute> attributes)
    : m_vertexSize(vertexSize), m_attributes(std::move(attributes)) {}

std::uint64_t GeometryBuffer::contentsOf(std::span<const std::byte> vertices,
                                         std::span<const std::uint32_t> indices) {
    // The rotation keeps the two hashes from cancelling out when vertices and indices hold equal
    // bytes, and tells them apart if swapped.
    return gl::hashOf(vertices) ^ std::rotl(gl::hashOf(std::as_bytes(indices)), 1);
}

void GeometryBuffer::uploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
                                 std::uint64_t contents) {
    // The hash stands for the bytes, so a caller that changes the data must pass a new one or the
    // old mesh stays.
    if (uploaded() && contents == m_contents && indices.size() == m_indexCount) return;
    m_contents = contents;
    const bool first = !uploaded();
    // A mesh uploaded a second time is taken to be one that keeps changing.
    const GLenum usage = first ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // The vertex array remembers the index buffer bound while it is current, so it must be bound
    // first; otherwise another mesh's array would take these indices.
    glBindVertexArray(m_layout.id());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.id());
    gl::traffic().uploads += 2;
    gl::traffic().uploadedBytes += vertices.size() + indices.size_bytes();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 usage);
    m_indexCount = indices.size();
    // The vertex array also keeps the attribute pointers, and later uploads refill the same
    // buffers, so the pointers are set once.
    if (!first) return;

    m_pointedAt = nullptr;
    for (GLuint location = 0; location < m_attributes.size(); ++location) {
        const VertexAttribute& attribute = m_attributes[location];
        const bool bytes = attribute.type == VertexAttribute::Type::NormalizedByte;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(m_vertexSize), bufferOffset(attribute.offset));
    }
}

void GeometryBuffer::draw(std::size_t firstIndex, std::size_t indexCount) {
    if (indexCount == 0) return gl::forgetReach();
    // The range is part of the call's identity, so two ranges of one mesh count as different
    // calls.
    const int passes =
        gl::drawing(gl::hashOfValue(std::array<std::uint64_t, 3>{m_contents, firstIndex, indexCount}));
    drawPasses(passes, firstIndex, indexCount);
}

void GeometryBuffer::drawParts(std::size_t firstIndex, std::size_t indexCount,
                               std::span<const gl::Part> parts, std::span<const std::size_t> partEnds) {
    if (indexCount == 0 || parts.empty()) return gl::forgetReach();
    const int passes = gl::drawingParts(parts);
    // Without one end for each part, a part's number says nothing about its indices, so the whole
    // range is drawn in each pass.
    if (partEnds.size() != parts.size()) return drawPasses(passes, firstIndex, indexCount);
    if (passes == 0) return;
    glBindVertexArray(m_layout.id());
    for (int i = 0; i < passes; ++i) {
        gl::pass(i);
        drawPiecesReaching(i, firstIndex, partEnds, [](std::size_t first, std::size_t end) {
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                           bufferOffset(first * sizeof(std::uint32_t)));
        });
    }
}

void GeometryBuffer::drawPasses(int passes, std::size_t firstIndex, std::size_t indexCount) {
    if (passes == 0) return;
    glBindVertexArray(m_layout.id());
    for (int i = 0; i < passes; ++i) {
        gl::pass(i);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       bufferOffset(firstIndex * sizeof(std::uint32_t)));
    }
}

int GeometryBuffer::recordInstances(std::size_t firstIndex, std::size_t indexCount,
                                    std::span<const std::byte> instances, std::size_t instanceSize,
                                    std::span<const Rect> reaches, std::optional<RunKnown> run) {
    // The copies' hash is mixed into each part, since moving the copies changes what all the parts
    // show though the mesh stays the same.
    if (run && !run->parts.empty()) {
        const std::uint64_t drawn = gl::hashOf(instances);
        m_parts.assign(run->parts.begin(), run->parts.end());
        for (gl::Part& part : m_parts)
            part.data = gl::hashOfValue(std::array<std::uint64_t, 2>{part.data, drawn});
        return gl::drawingParts(m_parts);
    }
    const std::array<std::uint64_t, 3> known =
        run ? std::array<std::uint64_t, 3>{run->contents, 0, 0}
            : std::array<std::uint64_t, 3>{m_contents, firstIndex, indexCount};
    const auto callData = [&](std::span<const std::byte> drawn) {
        return gl::hashOfValue(std::array<std::uint64_t, 4>{known[0], known[1], known[2], gl::hashOf(drawn)});
    };
    // Copies are recorded apart when there is one rectangle for each: 3 copies of 64 bytes need 3
    // rectangles for 192 bytes. Otherwise they are one call.
    if (reaches.size() * instanceSize != instances.size()) return gl::drawing(callData(instances));
    m_parts.clear();
    for (std::size_t i = 0; i < reaches.size(); ++i) {
        // A copy's own bytes make its hash, so a change to one copy leaves the others' parts
        // equal.
        m_parts.push_back({callData(instances.subspan(i * instanceSize, instanceSize)), reaches[i]});
    }
    return gl::drawingParts(m_parts);
}

void GeometryBuffer::bindInstances(std::span<const std::byte> instances, std::size_t instanceSize) {
    const std::uint64_t contents = gl::hashOf(instances);
    auto held = std::ranges::find_if(m_instances, [contents](const Instances& kept) {
        return kept.buffer.exists() && kept.contents == contents;
    });
    if (held == m_instances.end()) {
        // Buffers not yet made count as 0 and are filled first; after that the one unused for
        // longest is overwritten. `m_instances` must not be empty.
        held = std::ranges::min_element(
            m_instances, {}, [](const Instances& kept) { return kept.buffer.exists() ? kept.lastUse : 0; });
        ++gl::traffic().uploads;
        gl::traffic().uploadedBytes += instances.size();
        glBindBuffer(GL_ARRAY_BUFFER, held->buffer.id());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size()), instances.data(),
                     GL_STREAM_DRAW);
        held->contents = contents;
        m_pointedAt = nullptr;
    }
    held->lastUse = ++m_instanceUses;
    // The attributes still fit this buffer, but an earlier draw may have left them at a later
    // copy, so they go back to the first.
    if (m_pointedAt == &*held && m_pointedInstanceSize == instanceSize) return pointInstances(0);
    m_pointedAt = &*held;
    m_pointedInstanceSize = instanceSize;
    // No copy has this number, so `pointInstances` cannot take its early way out with pointers
    // that belong to another buffer or size.
    m_pointedFirst = ~std::size_t{0};
    pointInstances(0);
}

// OpenGL ES 3.0 has no draw call that starts at a given copy, so the pointers move instead: copy 3
// of 64 bytes starts at byte 192.
void GeometryBuffer::pointInstances(std::size_t first) {
    if (first == m_pointedFirst) return;
    // `glVertexAttribPointer` ties an attribute to the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, m_pointedAt->buffer.id());
    const std::size_t size = m_pointedInstanceSize;
    for (std::size_t offset = 0; offset < size; offset += sizeof(Vec4)) {
        // Copies' data follows the mesh's own attributes, one location for each `Vec4`: after 3
        // attributes, 64 bytes take locations 3 to 6. The size must be a multiple of `Vec4`.
        const auto location = static_cast<GLuint>(m_attributes.size() + offset / sizeof(Vec4));
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(size),
                              bufferOffset(first * size + offset));
        // Steps once a copy instead of once a vertex.
        glVertexAttribDivisor(location, 1);
    }
    m_pointedFirst = first;
}

void GeometryBuffer::drawInstanceBytes(std::size_t firstIndex, std::size_t indexCount,
                                       std::span<const std::byte> instances, std::size_t instanceSize,
                                       std::span<const Rect> reaches, std::optional<RunKnown> run) {
    if (indexCount == 0 || instances.empty()) return gl::forgetReach();
    const int passes = recordInstances(firstIndex, indexCount, instances, instanceSize, reaches, run);
    // Leaving before `bindInstances` also spares the upload of copies that no pass shows.
    if (passes == 0) return;
    glBindVertexArray(m_layout.id());
    // The attribute pointers are stored in the bound vertex array, so this must follow its
    // binding.
    bindInstances(instances, instanceSize);
    const std::size_t copies = instances.size() / instanceSize;
    // `drawRun` reads this by reference; the loop over copies changes it before each call.
    GLsizei drawnCopies = static_cast<GLsizei>(copies);
    const auto drawRun = [&drawnCopies](std::size_t first, std::size_t end) {
        if (end <= first) return;
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                                bufferOffset(first * sizeof(std::uint32_t)), drawnCopies);
    };
    const bool inPieces = run && !run->pieceEnds.empty() && run->pieceEnds.size() == run->parts.size();
    // The record must number copies here, not a run's pieces, for `gl::reaches` to be asked about
    // a copy.
    const bool copiesApart = !run && copies > 1 && reaches.size() == copies;
    for (int i = 0; i < passes; ++i) {
        gl::pass(i);
        // Neighbouring copies that reach the pass are one call, and those that do not are left out: their
        // vertices would be shaded only to be cut away.
        if (copiesApart) {
            for (std::size_t first = 0; first < copies;) {
                if (!gl::reaches(i, first)) {
                    ++first;
                    continue;
                }
                // If copies 0, 1 and 3 reach the pass, this gives a call for 2 copies from 0 and
                // another for 1 copy from 3.
                std::size_t end = first + 1;
                while (end < copies && gl::reaches(i, end)) ++end;
                pointInstances(first);
                drawnCopies = static_cast<GLsizei>(end - first);
                drawRun(firstIndex, firstIndex + indexCount);
                first = end;
            }
            continue;
        }
        if (inPieces) drawPiecesReaching(i, firstIndex, run->pieceEnds, drawRun);
        else drawRun(firstIndex, firstIndex + indexCount);
    }
}

}  // namespace engine
