/*
 * Defines the shaders for flags and figures and hands out the materials that use them. Models get
 * a material for each colour, while all flags share one and all figures another, with their colour
 * coming from the renderer or the vertices. The flag material also carries a texture array of
 * characters, which grows as names with new first characters turn up. A flag keeps only a layer
 * number, so layers must never be reordered or removed.
 */
#include "map3d/view/liveries.h"

#include <algorithm>
#include <bit>

#include "base/unicode.h"
#include "engine/scene/mesh_renderer.h"
#include "map3d/map_style.h"
#include "map3d/view/glyphs.h"
#include "services/resources/built_in.h"

using namespace engine;

namespace {

constexpr const char* kFlagShader = "RUVA/flagwave";
constexpr const char* kFigureShader = "RUVA/zfigure";
constexpr Color kInTheDark = Color::rgb(0x86827e);

// Swaps the magenta part of the paint for the dye and keeps its shading. Paint (0.5, 0, 0.5) has
// 0.5 of magenta and becomes half the dye; grey has none and stays as it is.
const std::string kDye = R"(
vec3 dyed(vec3 paint, vec3 dye) {
    float magenta = max(min(paint.r, paint.b) - paint.g, 0.0);
    return paint + magenta * (dye - vec3(1.0, 0.0, 1.0));
}
)";

// Drawn nearer than they are, soldiers and flags keep their place on the screen but are not lost among trees.
const std::string kForward = R"(
vec4 projectForward(vec3 world, float units) { return project(world + normalize(u_cameraPosition - world) * units); }
)";

// The flag stands square to the eye, however its bearer is turned. The pole has a vertex alpha of 0.
constexpr const char* kFlagVertex = R"(
out vec2 v_uv;
out vec4 v_color;
out vec4 v_dye;
flat out float v_character;
void main() {
    mat4 rows = transpose(u_viewProjection);
    float phase = u_time * 3.6 - a_uv.x * 5.5 + a_uv.y * 1.5 + a_model[3].x + a_model[3].z;
    float sway = a_color.a * a_uv.x;
    vec2 at = (a_position.xy + sway * vec2(cos(phase) * 0.015, sin(phase) * 0.05)) * length(a_model[1].xyz);
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * (1.0 + 0.16 * sway * cos(phase)) * (1.0 - _Darkness), a_color.a);
    v_dye = a_tint;
    v_character = a_detail.x;
    vec3 up = normalize(rows[1].xyz + vec3(0.0, 0.25, 0.0));
    gl_Position = projectForward(a_model[3].xyz + normalize(rows[0].xyz) * at.x + up * at.y, 1.6 * a_position.y);
})";

// The character fills the part of the cloth from u 0.143 to 0.763 and v 0.19 to 0.81. On the pole
// v_color.a is 0, so nothing is discarded there and the vertex colour shows without cloth or ink.
constexpr const char* kFlagFragment = R"(
uniform sampler2D _MainTex;
uniform sampler2DArray _FontTex;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_dye;
flat in float v_character;
void main() {
    vec4 cloth = texture(_MainTex, v_uv);
    float ink = texture(_FontTex, vec3((v_uv - vec2(0.453, 0.5)) / 0.62 + 0.5, v_character), -0.7).a;
    if (cloth.a < v_color.a * 0.5) discard;
    vec3 color = mix(dyed(cloth.rgb, v_dye.rgb), vec3(0.1, 0.07, 0.06), ink);
    o_color = vec4(v_color.rgb * mix(vec3(1.0), color, v_color.a), 1.0);
})";

// The alpha of v_dye carries the brightness left by the map's darkness, not an opacity; the
// fragment shader multiplies by it after dyeing.
constexpr const char* kFigureVertex = R"(
out vec2 v_uv;
out vec4 v_dye;
void main() {
    v_uv = a_uv;
    v_dye = vec4(a_color.rgb, 1.0 - _Darkness);
    gl_Position = projectForward(worldPosition(), 0.9);
})";

constexpr const char* kFigureFragment = R"(
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_dye;
void main() {
    vec4 paint = texture(_MainTex, v_uv);
    if (paint.a < 0.45) discard;
    o_color = vec4(dyed(paint.rgb, v_dye.rgb) * v_dye.a, 1.0);
})";

}  // namespace

Liveries::Liveries() {
    // GLSL wants a function declared before it is used, so the helpers go in front of the code
    // that calls them.
    defineShader(kFlagShader, {.vertex = kForward + kFlagVertex,
                               .fragment = kDye + kFlagFragment,
                               .state = kTwoSidedState,
                               .queue = queue::kCutout,
                               .turnsToEye = true});
    defineShader(kFigureShader,
                 {kForward + kFigureVertex, kDye + kFigureFragment, kTwoSidedState, queue::kCutout});
    m_figures = makeMaterial(kFigureShader);
    TexturePtr cloth = BuiltIn::texture("terrain/flag");
    if (cloth) cloth->setOptions({.filter = Filter::Mipmapped});
    m_flags = makeMaterial(kFlagShader, std::move(cloth));
}

const MaterialPtr& Liveries::modelMaterial(const DataGroup* group) {
    const Color color = MapStyle::colorOf(group);
    // Colours that round to the same four bytes share a material. The returned reference stays
    // good as the map grows, since std::map does not move its entries.
    MaterialPtr& material = m_models[std::bit_cast<std::uint32_t>(toColor32(color))];
    if (!material) {
        material = makeMaterial("model");
        material->set("_Color", color);
    }
    return material;
}

float Liveries::flagCharacter(std::string_view firstName) {
    const std::u32string name = Unicode::toUtf32(firstName);
    const char32_t character = name.empty() ? U'军' : name.front();
    // The index in the list is the layer: the third new character gets 2, and asking for it again
    // gives 2 without touching the texture.
    const auto known = std::ranges::find(m_characters, character);
    if (known != m_characters.end()) return static_cast<float>(known - m_characters.begin());
    // A new character is rare (an army is raised), and its pictures are small: all go to the GPU again.
    m_characters.push_back(character);
    // Both lists must grow together, or a layer would show another character's picture. The
    // pictures are kept because the array is rebuilt from all of them, and setting it on the
    // shared material reaches the flags already standing.
    m_characterPictures.push_back(Glyphs::mask(character));
    m_flags->set("_FontTex",
                 std::make_shared<Texture>(m_characterPictures, TextureOptions{.filter = Filter::Mipmapped}));
    return static_cast<float>(m_characters.size() - 1);
}

// Writes both material and tint on each renderer, so a model that was dark gets its colours back
// in full by a second call. In the dark it wears the colour of no group.
void Liveries::dress(Node& model, const DataGroup* group, bool dark) {
    for (MeshRenderer* renderer : model.all<MeshRenderer>()) {
        renderer->material = modelMaterial(dark ? nullptr : group);
        renderer->tint = dark ? kInTheDark : kWhite;
    }
}
