// Turns the tile data of a scenario's map into the grid.

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "base/codec.h"
#include "base/format.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/records/map_info.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

namespace MapData {
namespace {

using TileRecord = std::span<const std::uint8_t>;

// Keeps the tile count within 1024 * 1024 = 1048576, well inside the int that positionOf casts an
// index to.
constexpr int kMaxMapSide = 1024;
constexpr int kDevelopmentFlag = 2;

void readTileV0(TileRecord record, TileData& tile) {
    tile.dev = (record[0] & kDevelopmentFlag) != 0;
    tile.terrain = CONST::TERRAIN{record[1]};
    tile.cityid = record[2];
}

void readTileV1(TileRecord record, TileData& tile) {
    tile.dev = (record[0] & kDevelopmentFlag) != 0;
    tile.terrain = CONST::TERRAIN{record[1]};
    tile.textureIdx = record[2];
    // High byte first: the bytes 1 and 44 give 1 * 256 + 44 = 300.
    tile.cityid = record[3] * 256 + record[4];
    tile.height = record[5];
}

struct TileFormat {
    std::size_t recordSize;
    void (*read)(TileRecord, TileData&);
};

// The position is the version number, so a new layout goes at the end; reordering would read
// existing maps with the wrong one.
constexpr std::array kFormats{TileFormat{3, readTileV0}, TileFormat{6, readTileV1}};  // by `format_ver`

void linkTile(TileData& tile) {
    tile.dixingInfo = Datacenter::getDixingInfo(tile.terrain);
    // moveCost dereferences this pointer without a test, so a tile without a rule must not reach
    // the grid.
    if (!tile.dixingInfo)
        throw std::runtime_error(strFormat("unknown terrain:{0}", static_cast<int>(tile.terrain)));
    tile.city = Datacenter::getCity(tile.cityid);
}

std::vector<TileData> readTiles(const MapInfo& map) {
    // Must come first, as the version then serves as an index into kFormats.
    if (!isMapFormatVerSupport(map.format_ver)) {
        throw std::runtime_error(strFormat("unsupported map_format:{0}", map.format_ver));
    }
    if (map.width < 1 || map.width > kMaxMapSide || map.height < 1 || map.height > kMaxMapSide) {
        throw std::runtime_error(strFormat("unsupported map size:{0}x{1}", map.width, map.height));
    }
    const TileFormat& layout = kFormats[static_cast<std::size_t>(map.format_ver)];
    const std::size_t tileCount = static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height);
    const std::string decoded = Misc::Base64Decode(map.data);
    const std::vector<std::uint8_t> bytes(decoded.begin(), decoded.end());
    // One check covers all the slices below: a 10 by 10 map in version 1 needs 600 bytes. Surplus
    // bytes are ignored.
    if (bytes.size() < tileCount * layout.recordSize) throw std::runtime_error("map data is too short");

    std::vector<TileData> tiles(tileCount);
    for (std::size_t i = 0; i < tileCount; ++i) {
        layout.read(TileRecord(bytes).subspan(i * layout.recordSize, layout.recordSize), tiles[i]);
        linkTile(tiles[i]);
    }
    return tiles;
}

// No borders are drawn towards the outermost ring of the map.
bool isInland(GridXY xy) { return xy.x > 0 && xy.x < grid.width - 1 && xy.y > 0 && xy.y < grid.height - 1; }

int edgeMaskOf(GridXY xy) {
    using namespace AreaEdge;
    // In the order of getHexNeighborFixed6, since one index picks both the neighbour and its bit.
    static constexpr std::array kSides{MASK_S, MASK_SE, MASK_NE, MASK_N, MASK_WN, MASK_WS};
    const std::array<GridXY, 6> neighbors = getHexNeighborFixed6(xy);
    const int area = getTile(xy)->cityid;
    int mask = 0;
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        // The inland test also keeps getTile from returning null here, so it must stay on the
        // left.
        if (isInland(neighbors[side]) && getTile(neighbors[side])->cityid != area) mask |= kSides[side];
    }
    return mask;
}

}  // namespace

bool isMapFormatVerSupport(int format) { return format >= 0 && format < std::ssize(kFormats); }

void initWithArray(const MapInfo& mapinfo) {
    // The checks that can reject the map run before the old grid is dropped.
    std::vector<TileData> tiles = readTiles(mapinfo);
    grid = MapGrid{};
    grid.width = mapinfo.width;
    grid.height = mapinfo.height;
    grid.tiles = std::move(tiles);
    grid.occupants.resize(grid.tiles.size());

    // A second pass, because a border needs the areas of neighbours that come later in the vector.
    // Going by index also fills the lists by column, then row.
    for (std::size_t i = 0; i < grid.tiles.size(); ++i) {
        TileData& tile = grid.tiles[i];
        tile.edgeMask = edgeMaskOf(positionOf(i));
        if (tile.dev && tile.cityid != 0) grid.neizhenglist[tile.cityid].push_back(positionOf(i));
    }
}

}  // namespace MapData
