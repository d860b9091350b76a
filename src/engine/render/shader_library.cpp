/*
 * Holds one table of shaders by name, filled with the built-in ones on first use and open to
 * additions and replacements after that. A definition gives only the bodies of its two stages; the
 * shared inputs, helper functions and output are put in front of them, and an empty stage takes
 * the standard body. The state, queue and flags travel with the finished shader, so whoever looks
 * it up gets everything needed to order and draw with it.
 */
#include "engine/render/shader_library.h"

#include <map>

namespace engine {
namespace {

constexpr const char* kVertexInputs = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_model;
layout(location = 8) in vec4 a_tint;
layout(location = 9) in vec4 a_detail;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
uniform float u_time;
uniform vec4 _MainTexTransform;
uniform vec4 _Color;
uniform float _Darkness;

vec3 worldPosition() { return (a_model * vec4(a_position, 1.0)).xyz; }
vec3 worldNormal() { return normalize(mat3(a_model) * a_normal); }
vec2 mainUv() { return a_uv * _MainTexTransform.xy + _MainTexTransform.zw; }
vec4 project(vec3 world) { return u_viewProjection * vec4(world, 1.0); }
vec4 darkened(vec4 color) { return vec4(color.rgb * (1.0 - _Darkness), color.a); }

// A warm sun high over the viewer's left shoulder, and cool light from the sky.
vec3 daylight(vec3 normal) {
    float sun = max(dot(normal, vec3(-0.48, 0.74, -0.47)), 0.0);
    vec3 sky = mix(vec3(0.42, 0.40, 0.40), vec3(0.60, 0.63, 0.70), normal.y * 0.5 + 0.5);
    return sky + sun * vec3(0.58, 0.52, 0.40);
}
#line 1
)";

// Fragment bodies write to `o_color` and leave its declaration to this prefix.
constexpr const char* kFragmentOutputs = "out vec4 o_color;\n#line 1\n";

constexpr const char* kStandardVertex = R"(
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = mainUv();
    v_color = darkened(a_color * a_tint * _Color);
    gl_Position = project(worldPosition());
})";

// Effects shine on while the rest of the scene is darkened.
constexpr const char* kEffectVertex = R"(
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = mainUv();
    v_color = a_color * a_tint * _Color;
    gl_Position = project(worldPosition());
})";

constexpr const char* kStandardFragment = R"(
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_color;
void main() { o_color = texture(_MainTex, v_uv) * v_color; })";

// The alpha tested includes the vertex colour and tint: a texel of 0.8 under a tint of 0.6 gives
// 0.48 and is dropped. What is kept is written fully opaque.
constexpr const char* kCutoutFragment = R"(
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_color;
void main() {
    vec4 color = texture(_MainTex, v_uv) * v_color;
    if (color.a < 0.5) discard;
    o_color = vec4(color.rgb, 1.0);
})";

// Lit for each vertex and without a texture: the cheapest thing software GL can fill.
constexpr const char* kModelVertex = R"(
out vec4 v_color;
void main() {
    vec3 paint = a_color.rgb * mix(_Color.rgb, vec3(1.0), a_color.a);
    v_color = darkened(vec4(paint * daylight(worldNormal()), 1.0) * a_tint);
    gl_Position = project(worldPosition());
})";

// Reads no `v_uv`, so it can follow a vertex shader that passes on only `v_color`.
constexpr const char* kColorFragment = R"(
in vec4 v_color;
void main() { o_color = v_color; })";

// Nine taps of a Gaussian in five fetches, each between two texels.
constexpr const char* kBlurFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Step;
in vec2 v_uv;
void main() {
    vec2 near = _Step.xy * 1.3846;
    vec2 far = _Step.xy * 3.2308;
    o_color = texture(_MainTex, v_uv) * 0.2270
            + (texture(_MainTex, v_uv + near) + texture(_MainTex, v_uv - near)) * 0.3162
            + (texture(_MainTex, v_uv + far) + texture(_MainTex, v_uv - far)) * 0.0703;
})";

using Library = std::map<std::string, std::shared_ptr<NamedShader>, std::less<>>;

void add(Library& library, const std::string& name, const ShaderDefinition& definition) {
    const std::string vertex = definition.vertex.empty() ? kStandardVertex : definition.vertex;
    const std::string fragment = definition.fragment.empty() ? kStandardFragment : definition.fragment;
    // A new object takes the name rather than the old one being changed, so pointers handed out
    // earlier still lead to the earlier shader.
    library[name] = std::make_shared<NamedShader>(name, kVertexInputs + vertex, kFragmentOutputs + fragment);
    library[name]->state = definition.state;
    library[name]->queue = definition.queue;
    library[name]->turnsToEye = definition.turnsToEye;
    // The vertex shader is compared by its text. "unlit", "decal", "transparent" and "additive"
    // come out true; "cutout", "color" and "blur" have a fragment shader of their own and come out
    // false.
    library[name]->tintsMainTexture =
        definition.fragment.empty() && (definition.vertex.empty() || definition.vertex == kEffectVertex);
}

Library builtInShaders() {
    constexpr gl::DrawState kAdditiveState{gl::Blend::Additive, true, false, false};
    Library library;
    // Fields left out fall back to the definition's defaults, the solid state and the opaque
    // queue.
    add(library, "model", {kModelVertex, kColorFragment});
    add(library, "unlit", {});
    add(library, "cutout", {"", kCutoutFragment, kTwoSidedState, queue::kCutout});
    add(library, "decal", {"", "", kBlendedState, queue::kGround});
    add(library, "transparent", {kEffectVertex, "", kBlendedState, queue::kTransparent});
    add(library, "additive", {kEffectVertex, "", kAdditiveState, queue::kTransparent});
    add(library, "color", {kEffectVertex, kColorFragment, kBlendedState, queue::kTransparent});
    // The effect vertex shader leaves `_Darkness` out, so blurring a picture does not darken it.
    add(library, "blur", {kEffectVertex, kBlurFragment});
    return library;
}

Library& library() {
    // Built on the first call, so the built-in shaders are in place before any definition is
    // added, and one that reuses a built-in name replaces it.
    static Library shaders = builtInShaders();
    return shaders;
}

}  // namespace

void defineShader(const std::string& name, const ShaderDefinition& definition) {
    add(library(), name, definition);
}

std::shared_ptr<NamedShader> findShader(std::string_view name) {
    // The map's transparent `std::less<>` lets a string view be looked up without making a string
    // of it.
    const auto found = library().find(name);
    return found == library().end() ? nullptr : found->second;
}

}  // namespace engine
