/*
 * Holds the GLSL in pieces and joins them into the named shaders. paintGround works from the
 * bottom up: soil from the atlas, a broad tint, the mountains, the shore and water, the roads, and
 * last a fade to paper at the map's edge, so each step covers what came before. The baked and the
 * direct ground share that painter, while fog, light and tile marks are added only when a chunk is
 * shown. GLSL needs a function declared before its use, so the order of the pieces matters.
 */
#include "map3d/terrain/terrain_shaders.h"

#include "engine/render/shader_library.h"

namespace TerrainShaders {
namespace {

// The brush itself. Everything is a function of the place in the world, so chunks meet without a seam.
const std::string kPainter = R"(
uniform sampler2D _NormalMap, _HeightMap, _Crests, _Features, _Noise, _AtlasTex, _Waves;
uniform sampler2DArray _Control;  // a mask for each channel of the atlas, four to a layer
uniform int _MaskLayers;  // how many layers of the masks to read, at most
uniform int _LayerOrder;  // which, three bits to each, the first in the lowest
uniform vec4 _Tilling;  // the squares of the vertex grid; the size of the map
uniform vec4 _Paper, _Shallows, _Deeps, _Slopes, _Summits;
uniform float _SnowLowStart, _WaterHighStart, _WaterHighEnd, _Repeat;
const vec3 kInk = vec3(0.16, 0.15, 0.14);
const vec3 kSun = vec3(-0.62, 0.66, -0.42);

vec3 atlasCell(float channel, vec2 within) {
    float row = floor((channel + 0.5) / 6.0);
    vec2 cell = vec2(channel - row * 6.0, 3.0 - row);
    return textureLod(_AtlasTex, (cell + within) / vec2(6.0, 4.0), 0.0).rgb;
}

// The masks are sampled smoothly between the centres of their texels. Each texel holds one channel, so at most
// four channels meet in a sample, one for each texel around it, and only those are read from the atlas: each
// kept as its number plus its weight (a little below one at most), the places left over at zero. The weights of
// a sample add up to one, so once the channels found weigh that much the other layers are not read; the layers
// come the most used first, and those that hold nothing near the area not at all.
vec3 soil(vec2 place, vec2 wobble) {
    vec2 square = clamp(place + wobble - 0.5, vec2(0.0), vec2(_Tilling.z - 1.0, _Tilling.w));
    vec2 at = (floor(square) + smoothstep(0.0, 1.0, fract(square)) + 0.5) / _Tilling.xy;
    vec4 found = vec4(0.0);
    float total = 0.0;
    int n = 0;
    do {
        int layer = (_LayerOrder >> (3 * n)) & 7;
        vec4 masks = textureLod(_Control, vec3(at, float(layer)), 0.0);
        total += dot(masks, vec4(1.0));
        vec4 keys = vec4(0.0, 1.0, 2.0, 3.0) + float(layer * 4) + min(masks, 0.999);
        found = masks.x > 0.0 ? vec4(keys.x, found.xyz) : found;
        found = masks.y > 0.0 ? vec4(keys.y, found.xyz) : found;
        found = masks.z > 0.0 ? vec4(keys.z, found.xyz) : found;
        found = masks.w > 0.0 ? vec4(keys.w, found.xyz) : found;
    } while (++n < _MaskLayers && total < 0.99);
    vec2 within = 0.004 + 0.992 * fract(place / _Repeat);
    vec3 sum = vec3(0.0);
    float weights = 0.0;
    do {
        float channel = floor(found.x);
        sum += atlasCell(channel, within) * (found.x - channel);
        weights += found.x - channel;
        found = vec4(found.yzw, 0.0);
    } while (found.x > 0.0);
    return sum / max(weights, 0.001);
}

float line(float value, float at, float width) { return 1.0 - smoothstep(0.0, width, abs(value - at)); }

// Blue-and-green landscape: ochre feet, malachite slopes, azurite summits, and ink along the crests.
vec3 mountain(vec3 rock, float height, vec2 tilted, float ridge, vec4 coarse, vec4 fine) {
    float level = height + (coarse.b - 0.5) * 0.7 + (fine.r - 0.5) * 0.25;
    vec3 pigment = mix(_Slopes.rgb, _Summits.rgb, smoothstep(1.4, 2.7, level));
    float strokes = dot(rock, vec3(0.6)) * 0.75 + 0.32;
    vec3 color = mix(rock, pigment * strokes, 0.85 * smoothstep(0.2, 1.1, level));
    float hollow = smoothstep(0.5, 0.28, ridge) * smoothstep(0.3, 0.9, height);
    color = mix(color, vec3(0.86, 0.87, 0.78), hollow * 0.42);
    float snow = smoothstep(0.0, 0.7, level + 0.35 - _SnowLowStart * 1.85 + (ridge - 0.5));
    color = mix(color, vec3(0.95, 0.96, 0.95), snow * 0.92);

    vec2 tilt = (tilted * 2.0 - 1.0) * 1.15 + (fine.gb - 0.5) * 0.3 * smoothstep(0.1, 0.8, height);
    vec3 normal = normalize(vec3(tilt.x, sqrt(max(1.0 - dot(tilt, tilt), 0.05)), tilt.y));
    float light = dot(normal, kSun) - kSun.y;
    float raised = smoothstep(0.05, 0.45, height);
    light = light * 0.55 - 0.26 * smoothstep(-0.1, -0.17, light) * raised;
    color *= 1.0 + light * vec3(0.72, 0.60, 0.44) * (0.3 + 0.7 * raised);
    float crest = line(dot(normal, kSun), 0.53, 0.11) * smoothstep(0.46, 0.6, ridge);
    float folds = line(fract(level * 1.15), 0.5, 0.16) * smoothstep(0.35, 0.7, length(tilt)) * fine.a;
    return mix(color, kInk, max(folds * 0.45, crest * 0.5) * raised);
}

vec3 water(vec2 place, float wet, float depth, float height, vec4 coarse) {
    float bed = clamp((_WaterHighStart - height) / max(_WaterHighStart - _WaterHighEnd, 0.001), 0.0, 1.0);
    float deep = smoothstep(0.5, 1.0, wet) * 0.3 + depth * depth * (0.55 + 0.15 * bed);
    vec3 color = mix(_Shallows.rgb, _Deeps.rgb, deep + (coarse.a - 0.5) * 0.14);
    color += 0.1 * line(wet, 0.8, 0.07) * smoothstep(0.2, 0.5, depth);
    vec4 waves = textureLod(_Waves, place / 8.0, 0.0);
    return mix(color, waves.rgb, waves.a * 0.3 * smoothstep(0.7, 1.0, wet));
}

vec3 paintGround(vec2 place) {
    vec4 coarse = textureLod(_Noise, place * 0.0047, 0.0);
    vec4 fine = textureLod(_Noise, mat2(0.8, 0.6, -0.6, 0.8) * place * 0.021, 0.0);
    vec2 vertex = (place + 0.5) / (_Tilling.xy + 1.0);
    vec2 tilted = textureLod(_NormalMap, vertex, 0.0).rg;
    float ridge = textureLod(_Crests, vertex, 0.0).a;
    vec4 features = textureLod(_Features, (place + (coarse.rg - 0.5) * 0.45) / _Tilling.xy, 0.0);
    float height = textureLod(_HeightMap, vertex, 0.0).a * 16.0 - 1.0;

    vec3 color = soil(place, (coarse.gr - 0.5) * 1.1 + (fine.rg - 0.5) * 0.55);
    vec4 broad = textureLod(_Noise, mat2(0.6, -0.8, 0.8, 0.6) * (place + coarse.rg * 3.0) * 0.0011, 0.0);
    color *= mix(vec3(0.90, 0.96, 0.96), vec3(1.06, 1.03, 0.97), broad.r) * (0.975 + 0.05 * coarse.a);
    color *= 1.0 - features.a * vec3(0.42, 0.33, 0.33);
    color = mountain(color, height, tilted, ridge, coarse, fine);

    float wet = features.r + (fine.b - 0.5) * 0.05 - max(height - 0.2, 0.0);
    float flooded = smoothstep(0.48, 0.53, wet);
    color = mix(color, vec3(0.86, 0.80, 0.62), 0.6 * smoothstep(0.22, 0.46, wet));
    color = mix(color, water(place, wet, features.g, height, coarse), flooded);
    color = mix(color, kInk, line(wet, 0.5, 0.075) * (0.25 + 0.4 * coarse.b));

    float road = features.b + (fine.a - 0.5) * 0.1;
    vec3 paving = mix(vec3(0.87, 0.78, 0.58), vec3(0.66, 0.50, 0.32), flooded) * (0.94 + 0.1 * fine.g);
    color = mix(color, vec3(0.45, 0.36, 0.24), line(road, 0.63, 0.11) * 0.3);
    color = mix(color, paving, smoothstep(0.63, 0.74, road) * 0.85);

    vec2 inside = min(place, _Tilling.zw - place);
    return mix(_Paper.rgb, color, smoothstep(0.3, 2.6, min(inside.x, inside.y) - coarse.r * 0.8));
}
)";

// Spreads the area over the target: with _Area (32, 16, 16, 16), the uv (0.5, 0.25) lands on the
// place (40, 20). The ink pass shares it, and reads the paper's fibres by v_place, so they run on
// from one picture to the next.
constexpr const char* kAreaVertex = R"(
uniform vec4 _Area;
out vec2 v_uv;
out vec2 v_place;
void main() {
    v_uv = a_uv;
    v_place = _Area.xy + a_uv * _Area.zw;
    gl_Position = project(worldPosition());
})";

// Nothing but the place varies here, which is what lets a picture be kept: light, fog and marks
// are laid over it when it is shown.
constexpr const char* kBakeFragment = R"(
in vec2 v_place;
void main() { o_color = vec4(paintGround(v_place), 1.0); })";

// Pigment thins into the paper, and ink gathers on the dark side of every edge.
constexpr const char* kInkFragment = R"(
uniform sampler2D _MainTex, _Noise;
uniform vec4 _Paper, _Step;
in vec2 v_uv;
in vec2 v_place;
void main() {
    const vec3 kLuminance = vec3(0.3, 0.59, 0.11);
    vec3 color = texture(_MainTex, v_uv).rgb;
    vec3 around = (texture(_MainTex, v_uv + _Step.xy).rgb + texture(_MainTex, v_uv - _Step.xy).rgb) * 0.5;
    float tone = dot(color, kLuminance);
    float edge = clamp((dot(around, kLuminance) - tone) * 3.0, 0.0, 0.3);
    vec4 fibres = textureLod(_Noise, v_place * vec2(0.045, 0.06), 0.0);
    color = mix(color, tone * _Paper.rgb * 1.2, 0.2);
    color = mix(color, _Paper.rgb, 0.16 * smoothstep(0.35, 0.8, tone));
    o_color = vec4(mix(color, vec3(0.16, 0.15, 0.14), edge) * (0.975 + 0.05 * fibres.r), 1.0);
})";

// Fog and the colours of the realms change in play, and so are never baked in.
const std::string kVeil = R"(
uniform sampler2D _FogTex, _areaTex;
uniform vec4 _VeilScale;
float fogAt(vec2 place) { return textureLod(_FogTex, place * _VeilScale.xy, 0.0).a; }
vec4 realmAt(vec2 place) { return textureLod(_areaTex, place * _VeilScale.xy, 0.0); }
)";

// Turns the colour to a brownish grey by its brightness, and keeps 16 percent of the original even
// in full fog. White becomes about (0.76, 0.70, 0.61) and black (0.08, 0.07, 0.06); with no fog
// the colour is unchanged.
const std::string kFogged = R"(
vec3 fogged(vec3 color, float fog) {
    return mix(color, dot(color, vec3(0.3, 0.59, 0.11)) * vec3(0.62, 0.56, 0.47) + vec3(0.1, 0.085, 0.07), fog * 0.84);
}
)";

// Where no fog lies anywhere near a chunk, the fog at its vertices is known to be none, and is not read.
const std::string kFogAtVertex = "float vertexFog(vec2 place) { return fogAt(place); }\n";
// Has the same name and parameters as the one above, so kChunkVertex can be joined to either. On a
// chunk with fog over it, this one would show the ground unveiled.
const std::string kNoFogAtVertex = "float vertexFog(vec2 place) { return 0.0; }\n";

// v_uv is taken from the world position and not from the mesh, so the picture stays put on the
// ground where vertices have been moved; it must have been painted for the same _Area. v_square
// does follow the mesh: 32 by 33 squares, at two to a tile, are 16 by 16.5 tiles, the half being
// room for the columns that sit half a tile off.
constexpr const char* kChunkVertex = R"(
uniform vec4 _Area;
out vec2 v_uv;
out vec2 v_square;
out vec2 v_place;
out float v_light;
out float v_fog;
void main() {
    vec3 world = worldPosition();
    v_place = world.xz;
    v_uv = (world.xz - _Area.xy) / _Area.zw;
    v_square = a_uv * vec2(32.0, 33.0);
    v_fog = vertexFog(world.xz);
    // Slopes that turn away from the eye darken into a brushed outline.
    float facing = dot(a_normal, normalize(u_cameraPosition - world));
    float outline = smoothstep(0.4, 0.0, facing) * 0.4;
    v_light = (1.0 - outline) * (1.0 - _Darkness);
    gl_Position = project(world);
})";

// Light is applied after the fog, so darkness and outlines dim fogged ground as well. veiled calls
// fogged, so kFogged has to stand before this piece.
const std::string kChunkInputs = R"(
in vec2 v_uv;
in float v_light;
in float v_fog;
vec3 veiled(vec3 color) { return fogged(color, v_fog) * v_light; }
)";

// On the mesh a tile is a square; the moved vertices are what make a hexagon of it.
const std::string kMarks = R"(
uniform sampler2D _Status;
uniform vec4 _indcol;
uniform int _gridenable;
in vec2 v_square;
vec3 marked(vec3 color) {
    vec2 tile = v_square * 0.5;
    tile.y -= 0.5 - 0.5 * mod(floor(tile.x), 2.0);
    vec4 status = textureLod(_Status, tile / 16.0, 0.0);
    vec2 toSide = 0.5 - abs(fract(tile) - 0.5);
    float inside = min(toSide.x, toSide.y);
    color *= 1.0 - 0.24 * status.r * float(_gridenable) * smoothstep(0.03, 0.008, inside);
    float rim = smoothstep(0.075, 0.03, inside);
    float strength = status.b > 0.75 ? 0.3 : status.b;
    color = mix(color, _indcol.rgb, _indcol.a * strength * (0.85 + 0.5 * smoothstep(0.3, 0.0, inside)));
    return mix(color, _indcol.rgb * 0.6 + 0.45, _indcol.a * strength * rim * 1.5);
}
)";

constexpr const char* kBakedFragment = R"(
uniform sampler2D _MainTex;
void main() { o_color = vec4(veiled(texture(_MainTex, v_uv).rgb), 1.0); })";

// Marks go on after the veil, so the indicator colours are not dimmed by fog or darkness. marked
// finds the tile from v_square, with even columns shifted by half a tile: (1, 3) halves to (0.5,
// 1.5) and becomes (0.5, 1.0), while (3, 3) stays at (1.5, 1.5). The red of _Status scales a
// tile's grid lines; its blue is the indicator's strength, where anything above 0.75 counts as
// 0.3.
constexpr const char* kMarkedFragment = R"(
uniform sampler2D _MainTex;
void main() { o_color = vec4(marked(veiled(texture(_MainTex, v_uv).rgb)), 1.0); })";

// Runs the whole painter for each pixel, so it needs the painter's textures and settings in place
// of a picture. Veil and marks follow in the same order as over a baked one.
constexpr const char* kDirectFragment = R"(
in vec2 v_place;
void main() { o_color = vec4(marked(veiled(paintGround(v_place))), 1.0); })";

// The light is only the darkness, with no outline. Fog is left to the fragment, so its edge does
// not depend on how fine the mesh is.
constexpr const char* kFlatVertex = R"(
out vec2 v_uv;
out vec2 v_place;
out float v_light;
void main() {
    v_uv = a_uv;
    v_place = worldPosition().xz;
    v_light = 1.0 - _Darkness;
    gl_Position = project(worldPosition());
})";

// realm is scaled whole, alpha included, so its colour counts as already multiplied by its alpha,
// and in full fog the tint is gone. The ground's green stands in for its brightness, which lets
// relief show through the tint: green 0.5 gives the realm's colour a factor of 0.85.
constexpr const char* kSummaryFragment = R"(
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec2 v_place;
in float v_light;
void main() {
    float fog = fogAt(v_place);
    vec4 realm = realmAt(v_place) * 0.95 * (1.0 - fog);
    vec3 color = texture(_MainTex, v_uv).rgb;
    color = color * (1.0 - realm.a) + realm.rgb * (0.45 + color.g * 0.8);
    o_color = vec4(fogged(color, fog) * v_light, 1.0);
})";

// The waves are placed by the world, at 8 units to the texture, so they run on across chunks.
// paintGround reads its waves at the same scale; the 0.37 sets these 2.96 units off them. A full
// strength of 0.6 falls to 0.3 in half fog and to nothing in full fog.
constexpr const char* kWaterVertex = R"(
out vec2 v_uv;
out float v_strength;
void main() {
    vec3 world = worldPosition();
    v_uv = world.xz / 8.0 + vec2(0.0, 0.37);
    v_strength = a_color.a * 0.6 * (1.0 - _Darkness) * (1.0 - fogAt(world.xz));
    gl_Position = project(world);
})";

// Only the alpha is scaled, so fog and darkness thin the waves out and leave their colour alone.
constexpr const char* kWaterFragment = R"(
uniform sampler2D _NormalMap;
in vec2 v_uv;
in float v_strength;
void main() { o_color = texture(_NormalMap, v_uv) * vec4(1.0, 1.0, 1.0, v_strength); })";

}  // namespace

// Has to run before a shader is asked for by name. Several pieces are std::string objects set up
// at program start, so a call from another file's static initialiser could find them still empty.
void define() {
    using engine::defineShader;
    // kVeil declares fogAt, the middle piece wraps it as vertexFog, and the main function calls
    // that, so the three cannot change places.
    const std::string chunkVertex = kVeil + kFogAtVertex + kChunkVertex;
    const std::string clearChunkVertex = kVeil + kNoFogAtVertex + kChunkVertex;
    defineShader(kBake, {kAreaVertex, kPainter + kBakeFragment});
    defineShader(kInk, {kAreaVertex, kInkFragment});
    // Last among the solid things, so that what stands on the ground spares its pixels.
    const auto defineGround = [&](const char* name, const std::string& vertex, const std::string& fragment) {
        // All five ground shaders get their state and queue here, so a chunk that changes from one
        // to another keeps its place in the frame.
        defineShader(name, {vertex, kFogged + kChunkInputs + fragment, engine::kSolidState,
                            engine::queue::kCutout + 1});
    };
    defineGround(kBaked, chunkVertex, kBakedFragment);
    defineGround(kBakedWithMarks, chunkVertex, kMarks + kMarkedFragment);
    defineGround(kBakedClear, clearChunkVertex, kBakedFragment);
    defineGround(kBakedWithMarksClear, clearChunkVertex, kMarks + kMarkedFragment);
    defineGround(kDirect, chunkVertex, kPainter + kMarks + kDirectFragment);
    defineShader(kSummary, {kFlatVertex, kVeil + kFogged + kSummaryFragment});
    // Blended, as its alpha carries the strength, so the ground below has to be drawn before it.
    defineShader(kWater,
                 {kVeil + kWaterVertex, kWaterFragment, engine::kBlendedState, engine::queue::kGround - 1});
}

}  // namespace TerrainShaders
