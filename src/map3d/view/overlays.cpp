#include "map3d/view/overlays.h"

#include <set>

#include "base/lists.h"
#include "map3d/map_style.h"
#include "map3d/terrain/map_builder.h"
#include "state/map/map_data.h"
#include "state/records/building.h"
#include "state/store/lookups.h"

using namespace engine;

namespace {

constexpr float kInlandStrength = 0.42f;  // of a realm's colour; along its border it is full

std::set<ViewMapChunk*> chunksOf(const MapBuilder3D& terrain, std::span<const GridXY> tiles) {
    std::set<ViewMapChunk*> chunks;
    for (const GridXY xy : tiles) {
        if (MapData::inMap(xy)) chunks.insert(&terrain.chunkOf(xy));
    }
    return chunks;
}

const DataGroup* rulerOf(const TileData& tile) {
    return tile.city && tile.terrain != CONST::TERRAIN::HAI ? tile.city->group : nullptr;
}

}  // namespace

MapOverlays::MapOverlays(const MapBuilder3D& terrain) : m_terrain(terrain) {
    const IVec2 size = terrain.config().quads();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) m_squares.push_back(MapData::getTile(tileOfQuad({x, y})));
    }
    m_fogTex = std::make_shared<Texture>(Image(size.x, size.y, PixelFormat::Alpha8));
    m_areaTex = std::make_shared<Texture>(Image(size.x, size.y));
    setGlobalShaderValue("_FogTex", m_fogTex);
    setGlobalShaderValue("_areaTex", m_areaTex);
    setGlobalShaderValue("_VeilScale", Vec4(1.f / (Vec2(size) * Config::tilesize), 0.f, 0.f));
    refreshFog({});
    refreshArealines();
}

void MapOverlays::refreshFog(std::span<const GridXY> changed) {
    std::ranges::transform(m_squares, m_fogTex->edit().bytes().begin(),
                           [](const TileData* tile) -> std::uint8_t { return tile->fow > 0 ? 255 : 0; });
    for (ViewMapChunk* chunk : chunksOf(m_terrain, changed)) chunk->RefreshFog();
}

void MapOverlays::refreshArealines() {
    std::vector<Color> colors;
    for (const DataCity* city : Datacenter::getCitys())
        colors.push_back(MapStyle::colorOf(city->group, kClear));
    if (colors == m_cityColors) return;
    m_cityColors = std::move(colors);
    paintRealms();
}

// Premultiplied, so that filtering does not darken a border with no man's land.
void MapOverlays::paintRealms() {
    Image& picture = m_areaTex->edit();
    const int width = picture.width();
    const IVec2 inside = m_terrain.config().worldSize() / Config::tilesize;
    picture.fill({});
    for (int y = 1; y < inside.y - 1; ++y) {
        for (int x = 1; x < inside.x - 1; ++x) {
            const TileData* const* square = &m_squares[static_cast<std::size_t>(x + y * width)];
            const DataGroup* ruler = rulerOf(**square);
            if (!ruler) continue;
            const auto isForeign = [&](int step) {
                return square[step]->terrain != CONST::TERRAIN::HAI && rulerOf(*square[step]) != ruler;
            };
            const bool onBorder = isForeign(-1) || isForeign(1) || isForeign(-width) || isForeign(width);
            picture.setPixel(x, y, toColor32(MapStyle::colorOf(ruler) * (onBorder ? 1.f : kInlandStrength)));
        }
    }
}

void MapOverlays::EnableIndicator(std::span<const GridXY> tiles, int l2, Color color) {
    int firstLevelLeft = countOf(tiles) - l2;
    for (const GridXY xy : tiles) {
        const int level = firstLevelLeft-- > 0 ? 1 : 2;
        if (TileData* tile = MapData::getTile(xy)) tile->indicator_idx = level;
    }
    redrawIndicators(tiles, color);
}

void MapOverlays::DisableIndicator(std::span<const GridXY> tiles) {
    for (const GridXY xy : tiles) {
        if (TileData* tile = MapData::getTile(xy)) tile->indicator_idx = 0;
    }
    redrawIndicators(tiles, kWhite);
}

void MapOverlays::redrawIndicators(std::span<const GridXY> tiles, Color color) {
    for (ViewMapChunk* chunk : chunksOf(m_terrain, tiles)) chunk->RefreshIndicator(color);
}

void MapOverlays::showGrid(bool shown) {
    setGlobalShaderValue("_gridenable", shown ? 1 : 0);
    for (ViewMapChunk* chunk : m_terrain.chunks()) chunk->showGrid(shown);
}

void MapOverlays::refreshGridByGroup(const DataGroup* group) {
    for (ViewMapChunk* chunk : m_terrain.chunks()) chunk->RefreshGrid(group);
}
