/*
 * Paints pictures of the map straight from its tiles: eachTile walks the grid, cornerOf finds
 * where a tile lies in the picture, and paintTile fills its square of pixels. Tile rows count
 * southwards but pixel rows northwards, so a step south adds to the one and takes from the other.
 * getMiniMapTexture makes a blank picture and has UpdateMiniMap fill it, which can also recolour a
 * picture made earlier.
 */
#include "ui/panels/hud/minimap_maker.h"

#include "engine/core/math.h"
#include "state/map/map_data.h"
#include "state/records/building.h"
#include "state/store/rule_lookups.h"
#include "ui/framework/style.h"

using namespace engine;

namespace MiniMapMaker {
namespace {

constexpr Color32 kShadow = toColor32(kBlack.withAlpha(0.5f));

Image blankPicture() {
    // The extra row makes room for the even columns, which cornerOf lifts by a pixel: with 10 rows
    // of tiles, tile row 0 of an even column fills pixel rows 19 and 20 of 21.
    return {MapData::MapWidth() * tilepixelwidth, MapData::MapHeight() * tilepixelwidth + 1};
}

/// Even columns stand half a tile further north.
IVec2 cornerOf(GridXY xy) {
    return {xy.x * tilepixelwidth,
            (MapData::MapHeight() - 1 - xy.y) * tilepixelwidth + (xy.x % 2 == 0 ? 1 : 0)};
}

void paintTile(Image& picture, GridXY xy, const auto& colorAt) {
    const IVec2 corner = cornerOf(xy);
    for (int y = corner.y; y < corner.y + tilepixelwidth; ++y) {
        for (int x = corner.x; x < corner.x + tilepixelwidth; ++x)
            picture.setPixel(x, y, toColor32(colorAt(Vec2(x, y))));
    }
}

void eachTile(const auto& visit) {
    for (std::size_t i = 0; const TileData& tile : MapData::grid.tiles) visit(MapData::positionOf(i++), tile);
}

Color colorOfLand(const auto* land) {
    if (!land) return kBlack;
    const RgbFloats color = land->Color();
    return {color.r, color.g, color.b, 1};
}

}  // namespace

bool isWater(CONST::TERRAIN terrain) {
    using enum CONST::TERRAIN;
    return terrain == CHUAN || terrain == HE || terrain == HAI;
}

Image getMiniMapTexture(const Image& bg, bool isGroupColor) {
    Image picture = blankPicture();
    UpdateMiniMap(picture, bg, isGroupColor);
    return picture;
}

void UpdateMiniMap(Image& picture, const Image& bg, bool isGroupColor) {
    const Vec2 extent(MapData::MapWidth() * tilepixelwidth, MapData::MapHeight() * tilepixelwidth);
    eachTile([&](GridXY xy, const TileData& tile) {
        // Returning skips this tile, not the walk. Water keeps whatever the picture already held
        // there.
        if (isWater(tile.terrain)) return;
        const DataGroup* owner = isGroupColor && tile.city ? tile.city->group : nullptr;
        paintTile(picture, xy, [&](Vec2 pixel) {
            return owner ? style::colorOf(owner) : bg.sample(pixel.x / extent.x, pixel.y / extent.y);
        });

        const TileData* south = MapData::getTile({xy.x, xy.y + 1});
        if (!south || !isWater(south->terrain)) return;
        const IVec2 corner = cornerOf(xy);
        // The southern tile is in the same column, so the row just below this corner is its upper
        // one. Being water it is not painted itself, so the shadow survives whatever the order of
        // the tiles.
        for (int x = corner.x; x < corner.x + tilepixelwidth; ++x) picture.setPixel(x, corner.y - 1, kShadow);
    });
}

LandPictures getMinimapConst() {
    LandPictures pictures{blankPicture(), blankPicture()};
    eachTile([&](GridXY xy, const TileData& tile) {
        if (tile.terrain == CONST::TERRAIN::HAI) return;
        // A region is reached only through the province of the tile's city; a gap at any step
        // leaves a null, which colorOfLand turns to black.
        const ZhouInfo* province = tile.city ? tile.city->zhouInfo : nullptr;
        const DifangInfo* region = province ? Datacenter::getDifangInfo(province->difangId) : nullptr;
        paintTile(pictures.provinces, xy, [&](Vec2) { return colorOfLand(province); });
        paintTile(pictures.regions, xy, [&](Vec2) { return colorOfLand(region); });
    });
    return pictures;
}

}  // namespace MiniMapMaker
