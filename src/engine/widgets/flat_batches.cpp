#include "engine/widgets/flat_batches.h"

#include <cstddef>

#include "engine/gfx/geometry_buffer.h"
#include "engine/gfx/shader.h"

namespace engine {
namespace {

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
    GeometryBuffer geometry{sizeof(Vertex),
                            {{2, kFloat, offsetof(Vertex, position)},
                             {2, kFloat, offsetof(Vertex, uv)},
                             {4, kFloat, offsetof(Vertex, color)},
                             {1, kFloat, offsetof(Vertex, grey)}}};
};

}  // namespace

void FlatBatches::clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void FlatBatches::draw(IVec2 targetSize) const {
    if (batches.empty()) return;
    static Pipeline pipeline;
    gl::apply({.blend = gl::Blend::Premultiplied});
    pipeline.shader.use();
    pipeline.shader.set("uTargetSize", Vec2(targetSize));
    pipeline.geometry.upload(vertices, indices);
    for (const Batch& batch : batches) {
        batch.texture->bind();
        pipeline.shader.set("uPremultiplied", batch.premultiplied ? 1.0f : 0.0f);
        gl::setScissor(batch.scissor);
        pipeline.geometry.draw(batch.firstIndex, batch.indexCount);
    }
    gl::setScissor(std::nullopt);
}

}  // namespace engine
