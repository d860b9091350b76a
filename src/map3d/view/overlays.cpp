/*
 * Keeps two textures, one for fog and one for the realms' colours, with a texel to a square of the
 * terrain's vertex grid, and hands them to the shaders as global values. The constructor settles
 * which tile a texel reads; later refreshes walk that list and see the tiles' current state.
 * Indicators take another way: their level is written into the tiles, and then the chunks that
 * hold those tiles redraw.
 */
#include "map3d/view/overlays.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "base/lists.h"
#include "map3d/map_style.h"
#include "map3d/terrain/map_builder.h"
#include "state/map/map_data.h"
#include "state/records/building.h"
#include "state/store/lookups.h"

using namespace engine;

namespace {

constexpr float kInlandStrength = 0.27f;
constexpr float kBorderStrength = 1.1f;

// A set, so that a chunk holding many of the tiles is redrawn once. Tiles off the map are dropped
// before `chunkOf` is asked.
std::set<ViewMapChunk*> chunksOf(const MapBuilder3D& terrain, std::span<const GridXY> tiles) {
    std::set<ViewMapChunk*> chunks;
    for (const GridXY xy : tiles) {
        if (MapData::inMap(xy)) chunks.insert(&terrain.chunkOf(xy));
    }
    return chunks;
}

/// Where the painting fades into the paper there is neither fog nor realm.
const TileData& tileShownAt(IVec2 square) {
    // Static, because the constructor keeps pointers to what this function returns.
    static const TileData paper;
    const IVec2 toFarEdge = IVec2(Config::current().worldSize() / Config::tilesize) - 1 - square;
    // True for the outermost ring of squares. With 200 squares to a side, 0 and 199 are bare, as
    // 200 - 1 - 199 = 0, while 1 and 198 are not.
    const bool bare = std::min({square.x, square.y, toFarEdge.x, toFarEdge.y}) < 1;
    return bare ? paper : *MapData::getTile(tileOfQuad(square));
}

// Null both for land that belongs to no city and for a city that has no group.
const DataGroup* rulerOf(const TileData& tile) { return tile.city ? tile.city->group : nullptr; }

}  // namespace

MapOverlays::MapOverlays(const MapBuilder3D& terrain) : m_terrain(terrain) {
    const IVec2 size = terrain.config().quads();
    for (int y = 0; y < size.y; ++y) {
        // Row by row with x running fastest, the order that `refreshFog` and `paintRealms` count
        // on. Pointers are stored, so the tiles must stay where they are while this object lives.
        for (int x = 0; x < size.x; ++x) m_squares.push_back(&tileShownAt({x, y}));
    }
    m_fogTex = std::make_shared<Texture>(Image(size.x, size.y, PixelFormat::Alpha8));
    m_areaTex = std::make_shared<Texture>(Image(size.x, size.y));
    setGlobalShaderValue("_FogTex", m_fogTex);
    setGlobalShaderValue("_areaTex", m_areaTex);
    setGlobalShaderValue("_VeilScale", Vec4(1.f / (Vec2(size) * Config::tilesize), 0.f, 0.f));
    // Only the fog is filled in here; the realms are painted by `refreshArealines`.
    refreshFog();
}

void MapOverlays::refreshFog() {
    Image& fog = m_fogTex->edit();
    std::ranges::transform(m_squares, fog.bytes().begin(),
                           [](const TileData* tile) -> std::uint8_t { return tile->fow > 0 ? 255 : 0; });
    // Has to follow the transform, since it reads the bytes just written.
    for (ViewMapChunk* chunk : m_terrain.chunks()) chunk->setFogNear(anyFogNear(fog, chunk->bounds()));
}

// The shaders read the fog with linear filtering, a texel to a square of the vertex grid: a place between the
// centres of four texels takes something of each, and so a texel more on each side is looked at.
bool MapOverlays::anyFogNear(const Image& fog, const Bounds& bounds) {
    const auto texel = [&](float world, int side) {
        return std::clamp(static_cast<int>(std::floor(world / Config::tilesize - 0.5f)), 0, side - 1);
    };
    // `texel` gives the lower of the two texels that are blended: 3.2 squares in, floor(2.7) = 2,
    // blended with 3. So this side steps back one, and the far side goes on two, one for the blend
    // and one to spare.
    const int left = std::max(texel(bounds.min.x, fog.width()) - 1, 0);
    const int right = std::min(texel(bounds.max.x, fog.width()) + 2, fog.width() - 1);
    const int bottom = std::max(texel(bounds.min.z, fog.height()) - 1, 0);
    const int top = std::min(texel(bounds.max.z, fog.height()) + 2, fog.height() - 1);
    const std::span<const std::uint8_t> bytes = std::as_const(fog).bytes();
    const auto width = static_cast<std::size_t>(fog.width());
    for (int y = bottom; y <= top; ++y) {
        const auto row = bytes.subspan(static_cast<std::size_t>(y) * width + static_cast<std::size_t>(left),
                                       static_cast<std::size_t>(right - left + 1));
        if (std::ranges::any_of(row, [](std::uint8_t value) { return value != 0; })) return true;
    }
    return false;
}

void MapOverlays::refreshArealines() {
    std::vector<Color> colors;
    for (const DataCity* city : Datacenter::getCitys())
        colors.push_back(MapStyle::colorOf(city->group, kClear));
    // Repainting covers the whole map, so it is skipped while the cities' colours are the same as
    // last time. The stored list starts empty, so the first call with a city paints.
    if (colors == m_cityColors) return;
    m_cityColors = std::move(colors);
    paintRealms();
}

// Each realm is a wash that deepens toward its border. Colours are premultiplied, so that they filter
// cleanly.
void MapOverlays::paintRealms() {
    Image& picture = m_areaTex->edit();
    const int width = picture.width();
    const auto tileAt = [&](int x, int y) -> const TileData& {
        return *m_squares[static_cast<std::size_t>(x) +
                          static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
    };
    // A texel is marked when its ruler differs from that of the neighbour at x - 1 or y - 1, which
    // marks one side of a border. The blur carries it over to the other side.
    const Field borders = Field::of(m_areaTex->size(), [&](int x, int y) {
                              const DataGroup* ruler = rulerOf(tileAt(x, y));
                              return (x > 0 && rulerOf(tileAt(x - 1, y)) != ruler) ||
                                     (y > 0 && rulerOf(tileAt(x, y - 1)) != ruler);
                          }).blurred(1);

    // Land without a ruler and water are skipped below, so they would keep their old colour
    // without this.
    picture.fill({});
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const TileData& tile = tileAt(x, y);
            if (!rulerOf(tile) || tile.kindOfWater()) continue;
            // Far from a border this is 0.27. The blurred border counts up to 0.4, so the
            // strongest wash is 0.27 + 1.1 * 0.4 = 0.71.
            const float strength = kInlandStrength + kBorderStrength * std::min(borders.at(x, y), 0.4f);
            picture.setPixel(x, y, toColor32(MapStyle::colorOf(rulerOf(tile)) * strength));
        }
    }
}

void MapOverlays::EnableIndicator(std::span<const GridXY> tiles, int l2, Color color) {
    // With five tiles and `l2` = 2 this starts at 3: three tiles get level 1 and the last two
    // level 2. A tile off the map still uses up its place in the count.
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
