/*
 * Paints squares of the world by drawing the bake shader into a picture, followed in one render
 * style by an ink pass. The constructor sets what holds for a whole season: the maps, the atlas,
 * the pigments and the water levels. Each paint then adds the area and the mask layers found near
 * it, and both have to be set before the draw. The direct material starts from the same settings
 * but lists all the layers, as it is not tied to one area.
 */
#include "map3d/terrain/season_brush.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "base/format.h"
#include "engine/render/passes.h"
#include "map3d/map_style.h"
#include "map3d/terrain/terrain_shaders.h"
#include "map3d/terrain/water.h"
#include "map3d/terrain/water_band.h"
#include "services/resources/built_in.h"
#include "services/resources/outside_data.h"
#include "services/resources/pictures.h"
#include "services/resources/res_helper.h"

using namespace engine;
using CONST::SEASON;

namespace {

constexpr float kAtlasRepeat = 8.f;  // world units to a cell of the atlas
// World units to each side at which the ink pass compares tones. It is divided by the area's size,
// so strokes are as wide on the ground in a large picture as in a small one.
constexpr float kInkReach = 0.14f;
/// How far from its place a pixel's soil may be read, wobble and filter included.
constexpr float kSoilReach = 2.f;

/// Layers listed three bits to each, the first in the lowest.
int listOf(const std::vector<int>& layers) {
    // Goes from the last layer to the first, so that the first ends in the lowest bits: {2, 0, 1}
    // gives 1, then 8, then 66. Three bits hold layers 0 to 7 only.
    int list = 0;
    for (std::size_t i = layers.size(); i-- > 0;) list = list << 3 | layers[i];
    return list;
}

struct Pigments {
    float snowStart;
    std::uint32_t shallows, deeps, slopes, summits, foliage;
};
// In the order of SEASON's values, which index it unchecked. The shader multiplies snowStart by
// 1.85: at a middling ridge of 0.5, snow begins at level 1.5 for a start of 1 and at 7.05 for 4.
constexpr Pigments kPigments[] = {
    {2.f, 0xa6cdc2, 0x4b869c, 0x5d9c72, 0x3b7d98, 0x9cc466},
    {4.f, 0x9cc9be, 0x3f7c98, 0x3f8a66, 0x2c6a92, 0x5f9e52},
    {3.f, 0xaac6b8, 0x4f7f94, 0x8f9458, 0x4d7a86, 0xe09a3e},
    {1.f, 0xc4d6d4, 0x648aa0, 0x7c9690, 0x6a88a0, 0xe6e9e4},
};

const Pigments& pigmentsOf(SEASON season) { return kPigments[static_cast<int>(season)]; }

TexturePtr atlasOf(SEASON season) {
    if (TexturePtr own = Datacenter::getTerrainAtlas(season)) return own;
    const std::string override = strFormat("terrain_{0}.png", static_cast<int>(season));
    if (const auto file = OutsideData::readDataFile(override)) {
        if (auto read =
                OutsideData::decodeOrWarn(override, [&] { return ResHelper::textureFromFile(*file); }))
            return read;
    }
    return BuiltIn::texture(strFormat("terrain/atlas_{0}", static_cast<int>(season)));
}

}  // namespace

SeasonBrush::SeasonBrush(const Config& config, const GroundMaps& maps, SEASON season)
    : m_maskLayerOfSquare(maps.maskLayerOfSquare), m_squares(maps.squares), m_paint(TerrainShaders::kBake) {
    const Pigments& pigments = pigmentsOf(season);
    const WaterBand band = WaterBand::load();
    m_paint.set("_Control", maps.m_masktexture2darray);
    m_paint.set("_NormalMap", maps.m_normalmap_fullmap);
    m_paint.set("_HeightMap", maps.m_heightmap_fullmap);
    m_paint.set("_Crests", maps.crests);
    m_paint.set("_Features", maps.features);
    m_paint.set("_Noise", maps.noise);
    m_paint.set("_AtlasTex", atlasOf(season));
    m_paint.set("_Waves", ViewWater::frame(0));
    m_paint.set("_Tilling", Vec4(config.quads(), config.worldSize()));
    m_paint.set("_Repeat", kAtlasRepeat);
    m_paint.set("_Paper", MapStyle::kPaper);
    m_paint.set("_Shallows", Color::rgb(pigments.shallows));
    m_paint.set("_Deeps", Color::rgb(pigments.deeps));
    m_paint.set("_Slopes", Color::rgb(pigments.slopes));
    m_paint.set("_Summits", Color::rgb(pigments.summits));
    m_paint.set("_SnowLowStart", pigments.snowStart);
    m_paint.set("_WaterHighStart", band.water_high);
    m_paint.set("_WaterHighEnd", band.water_low);

    // The style is read once, here; an empty m_ink is what tells paint to stop after the plain
    // pass.
    if (MapStyle::renderStyle() != RENDER_STYLE::CHINESE_INK_1) return;
    m_ink.emplace(TerrainShaders::kInk);
    m_ink->set("_Noise", maps.noise);
    m_ink->set("_Paper", MapStyle::kPaper);
}

TexturePtr SeasonBrush::paint(const Rect& area, int side) {
    RenderTarget picture{IVec2(side)};
    if (!gl::available()) return picture.texture();

    m_paint.set("_Area", areaUniform(area));
    readLayersNear(area);
    if (!m_ink) {
        drawPass(m_paint, picture);
        m_painting.noteSent();
        return picture.texture();
    }
    // Not one of the pool's, which would keep the overview's, of 16 MB, for some seconds after.
    RenderTarget plain{picture.size()};
    drawPass(m_paint, plain);
    m_ink->set("_Area", areaUniform(area));
    // Both parts are above zero, so the two neighbours compared lie on a diagonal. For an area 16
    // units wide the step is 0.14 / 16 = 0.00875 of the picture.
    m_ink->set("_Step", Vec4(kInkReach / area.size(), 0.f, 0.f));
    drawPass(*m_ink, picture, plain.texture().get());
    return picture.texture();
}

// Where one channel paints a whole neighbourhood, its layer, read first, is the only one read there.
void SeasonBrush::readLayersNear(const Rect& area) {
    std::array<int, GroundMaps::m_mask_layers> counts{};
    // The bounds round outward and stop at the map's edge, the upper one left out: well inside the
    // map, 10.5 to 26.5 gives squares 8 to 28. An area far off the map gives none.
    const IVec2 low = glm::clamp(IVec2(glm::floor(area.min() - kSoilReach)), IVec2(0), m_squares);
    const IVec2 high = glm::clamp(IVec2(glm::ceil(area.max() + kSoilReach)), IVec2(0), m_squares);
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const std::uint8_t layer = m_maskLayerOfSquare[static_cast<std::size_t>(y * m_squares.x + x)];
            if (layer != GroundMaps::kNoLayer) ++counts[layer];
        }
    }
    std::vector<int> layers;
    for (int layer = 0; layer < GroundMaps::m_mask_layers; ++layer) {
        if (counts[static_cast<std::size_t>(layer)] > 0) layers.push_back(layer);
    }
    std::stable_sort(layers.begin(), layers.end(), [&](int a, int b) {
        return counts[static_cast<std::size_t>(a)] > counts[static_cast<std::size_t>(b)];
    });
    // With no layer found this is zero, yet the shader's loop still runs once and reads layer 0.
    m_paint.set("_MaskLayers", static_cast<int>(layers.size()));
    m_paint.set("_LayerOrder", listOf(layers));
}

MaterialPtr SeasonBrush::directMaterial() const {
    auto material = std::make_shared<Material>(m_paint);
    material->setShader(TerrainShaders::kDirect);
    // The layers in m_paint are those of the last area painted, so they are replaced here by the
    // full list.
    std::vector<int> every(GroundMaps::m_mask_layers);
    std::iota(every.begin(), every.end(), 0);
    material->set("_MaskLayers", GroundMaps::m_mask_layers);
    material->set("_LayerOrder", listOf(every));
    return material;
}

Color SeasonBrush::foliage(SEASON season) { return Color::rgb(pigmentsOf(season).foliage); }
