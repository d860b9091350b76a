/*
 * Draws a frame's triangles batch by batch and tells the frame's record which rectangles they
 * touch. The lists are filled from outside, then draw calls measure, which cuts each batch into
 * parts at the piece ends and gives each part a hash and a reach. These results outlive clear, so
 * that a frame painted just like the last one can reuse them. The lists must not change between a
 * draw and the next clear, or the old measurements would be used for new triangles.
 */
#include "engine/widgets/flat_batches.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>

#include "engine/gfx/geometry_buffer.h"
#include "engine/gfx/shader.h"

namespace engine {
namespace {

// Turns pixels into clip space: on a target 1280 wide, x = 320 becomes 0.25 * 2 - 1 = -0.5. Grey
// is flat, so one vertex decides it for the whole triangle.
constexpr const char* kVertexShader = R"(
uniform vec2 uTargetSize;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGrey;
out vec2 vUv;
out vec4 vColor;
flat out float vGrey;
void main() {
    vUv = aUv;
    vColor = aColor;
    vGrey = aGrey;
    gl_Position = vec4(aPosition / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
})";

// A straight texture (uPremultiplied 0) has its colour multiplied by its alpha, a premultiplied
// one (1) by one. The constant part of the grey is multiplied by alpha so that the result stays
// premultiplied: opaque white fades to 0.87, opaque black to 0.17, and a clear pixel stays clear.
constexpr const char* kFragmentShader = R"(
uniform sampler2D uTexture;
uniform float uPremultiplied;
in vec2 vUv;
in vec4 vColor;
flat in float vGrey;
out vec4 fragment;
void main() {
    vec4 texel = texture(uTexture, vUv);
    texel.rgb *= max(texel.a, uPremultiplied);
    vec4 color = texel * vColor;
    float faded = dot(color.rgb, vec3(0.21, 0.41, 0.08)) + 0.17 * color.a;
    fragment = vec4(mix(color.rgb, vec3(faded), vGrey), color.a);
})";

struct Pipeline {
    using Vertex = FlatBatches::Vertex;
    static constexpr auto kFloat = VertexAttribute::Type::Float;

    Shader shader{"widgets", kVertexShader, kFragmentShader};
    // The order must match the shader's locations 0 to 3, and the counts its vector sizes.
    GeometryBuffer geometry{sizeof(Vertex),
                            {{2, kFloat, offsetof(Vertex, position)},
                             {2, kFloat, offsetof(Vertex, uv)},
                             {4, kFloat, offsetof(Vertex, color)},
                             {1, kFloat, offsetof(Vertex, grey)}}};
};

// A piece's hash is of the vertices that it uses and of its indices counted from the first of them, so that
// a piece is the same when only the pieces before it have grown or shrunk.
gl::Part partOf(const FlatBatches& list, std::size_t first, std::size_t end, Vec2 targetSize,
                std::vector<std::uint32_t>& relative) {
    const std::span<const std::uint32_t> indices(list.indices.data() + first, end - first);
    // There must be at least one index; measure passes no empty range.
    const auto [low, high] = std::ranges::minmax(indices);
    relative.assign(indices.begin(), indices.end());
    // Indices 40, 41, 42 become 0, 1, 2, so the hash stays the same when vertices are added in
    // front.
    for (std::uint32_t& index : relative) index -= low;
    const std::span<const FlatBatches::Vertex> used(list.vertices.data() + low, high - low + 1);
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const FlatBatches::Vertex& vertex : used) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // The shift makes the two hashes count differently, so that equal ones do not cancel out.
    const std::uint64_t data =
        gl::hashOf(std::as_bytes(used)) ^ (gl::hashOf(std::as_bytes(std::span(relative))) << 1);
    // The same mapping as in the vertex shader, so the reach is in clip space and not in pixels.
    return {.data = data, .reach = Rect::between(min / targetSize * 2.f - 1.f, max / targetSize * 2.f - 1.f)};
}

}  // namespace

void FlatBatches::clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    pieceEnds.clear();
    // Only the flag is reset; the rest is kept for measure to compare the next frame with.
    m_measured.done = false;
}

// Needed beside the hash of the contents, which covers vertices and indices but not where they are
// cut. Textures and scissors are left out, as draw reads them from the batches themselves.
bool FlatBatches::cutAsMeasured() const {
    return pieceEnds == m_measured.pieceEnds &&
           std::ranges::equal(batches, m_measured.batchIndices, [](const Batch& batch, const auto& measured) {
               return batch.firstIndex == measured[0] && batch.indexCount == measured[1];
           });
}

// The interface is painted anew for every frame, and on a still screen it is painted as it was: then its
// parts are the same as before, and only the hash of the whole is worked out again.
void FlatBatches::measure(IVec2 targetSize) {
    if (m_measured.done && m_measured.targetSize == targetSize) return;
    const std::uint64_t contents = GeometryBuffer::contentsOf(std::as_bytes(std::span(vertices)), indices);
    // No part ends means that nothing has been measured yet, so there is nothing to reuse.
    const bool asBefore = !m_measured.partEnds.empty() && contents == m_measured.contents &&
                          targetSize == m_measured.targetSize && cutAsMeasured();
    m_measured.done = true;
    if (asBefore) return;
    m_measured.targetSize = targetSize;
    m_measured.contents = contents;
    m_measured.pieceEnds = pieceEnds;
    m_measured.batchIndices.clear();
    for (const Batch& batch : batches)
        m_measured.batchIndices.push_back({batch.firstIndex, batch.indexCount});
    m_measured.parts.clear();
    m_measured.indexEnds.clear();
    m_measured.partEnds.clear();
    // Scratch space kept between calls to save allocations; all lists share it, so measuring
    // belongs on one thread.
    static std::vector<std::uint32_t> relative;
    // Moves only forwards through all the batches, which works because piece ends and batches are
    // both in ascending order.
    auto piece = pieceEnds.begin();
    for (const Batch& batch : batches) {
        const std::size_t end = batch.firstIndex + batch.indexCount;
        for (std::size_t first = batch.firstIndex; first < end;) {
            while (piece != pieceEnds.end() && *piece <= first) ++piece;
            // A part ends with its piece or its batch, whichever comes first. With piece ends 6
            // and 24 and batches of 0 to 18 and 18 to 24, the parts are 0 to 6, 6 to 18 and 18 to
            // 24.
            const std::size_t pieceEnd = piece == pieceEnds.end() ? end : std::min(*piece, end);
            if (pieceEnd > first) {
                m_measured.parts.push_back(partOf(*this, first, pieceEnd, Vec2(targetSize), relative));
                m_measured.indexEnds.push_back(pieceEnd);
            }
            first = pieceEnd;
        }
        // A running total with one entry per batch, even one without parts, so that draw can look
        // it up by the batch's number.
        m_measured.partEnds.push_back(m_measured.parts.size());
    }
}

void FlatBatches::draw(IVec2 targetSize) {
    if (batches.empty()) return;
    // Built at the first draw that has something to show, since shaders and buffers need GL; lists
    // that are never drawn do without it.
    static Pipeline pipeline;
    measure(targetSize);
    gl::apply({.blend = gl::Blend::Premultiplied});
    pipeline.shader.use();
    pipeline.shader.set("uTargetSize", Vec2(targetSize));
    pipeline.geometry.upload(vertices, indices, m_measured.contents);
    const std::span<const gl::Part> parts(m_measured.parts);
    const std::span<const std::size_t> indexEnds(m_measured.indexEnds);
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        batch.texture->bind();
        pipeline.shader.set("uPremultiplied", batch.premultiplied ? 1.0f : 0.0f);
        gl::setScissor(batch.scissor);
        // A batch's parts start where those of the batch before end: part ends of 2 and 3 give the
        // second batch the single part 2.
        const std::size_t first = i == 0 ? 0 : m_measured.partEnds[i - 1];
        const std::size_t count = m_measured.partEnds[i] - first;
        // Each part of the screen drawn again is given only the texts, pictures and meshes that reach it.
        pipeline.geometry.drawParts(batch.firstIndex, batch.indexCount, parts.subspan(first, count),
                                    indexEnds.subspan(first, count));
    }
    // Leaves no scissor behind to cut off whatever is drawn next.
    gl::setScissor(std::nullopt);
}

}  // namespace engine
