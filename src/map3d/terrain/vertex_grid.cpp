#include "map3d/terrain/vertex_grid.h"

#include "base/random.h"
#include "services/textures/noise_helper.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"

using namespace engine;
using CONST::MAP_DIR;
using CONST::TERRAIN;

namespace {

constexpr float kBedHeight = -0.5f * Config::heightstep;
constexpr float kSharpening = 0.25f * Config::tilesize;
constexpr float kHillScale = 4.f;
constexpr int kHillOctaves = 4;

struct Side {
    MAP_DIR dir;
    IVec2 vertex;  // from the tile's centre; the rows of vertices grow northward, the rows of tiles southward
};
constexpr Side kSides[] = {{MAP_DIR::UP, {0, 1}},       {MAP_DIR::DOWN, {0, -1}},
                           {MAP_DIR::RIGHT_UP, {1, 1}}, {MAP_DIR::RIGHT_DOWN, {1, -1}},
                           {MAP_DIR::LEFT_UP, {-1, 1}}, {MAP_DIR::LEFT_DOWN, {-1, -1}}};

/// The same test for odd and even columns, so that a few sides along the top and bottom rows are passed over
/// although their neighbour lies on the map.
bool sideLooked(GridXY xy, const Side& side) {
    if (side.vertex.y > 0 && xy.y == 0) return false;
    if (side.vertex.y < 0 && xy.y == MapData::MapHeight() - 1) return false;
    if (side.vertex.x > 0 && xy.x == MapData::MapWidth() - 1) return false;
    if (side.vertex.x < 0 && xy.x == 0) return false;
    return true;
}

/// The tile that a side's vertex is measured toward: the neighbour's column, one row up or down.
GridXY sampledTile(GridXY xy, const Side& side) { return {xy.x + side.vertex.x, xy.y - side.vertex.y}; }

bool isLand(TERRAIN terrain) {
    return terrain <= TERRAIN::XIAOJING && terrain != TERRAIN::CHUAN && terrain != TERRAIN::HE &&
           terrain != TERRAIN::HAI;
}

bool isLow(TERRAIN terrain) {
    return terrain == TERRAIN::CHUAN || terrain == TERRAIN::HE || terrain == TERRAIN::HAI ||
           terrain == TERRAIN::AN || terrain == TERRAIN::GANG;
}

/// A hill draws a new height each time.
float getHeightByTerrain(TERRAIN terrain, Random& random) {
    if (isLow(terrain)) return kBedHeight;
    if (terrain == TERRAIN::YA) return Config::heightstep * random.range(0.f, Config::heightstep);
    return 0.f;
}

/// Nothing where two kinds of land meet, which leaves the vertex as it is.
std::optional<float> heightBetween(TERRAIN own, TERRAIN neighbour, Random& random) {
    if (own == neighbour || (isLow(own) && isLow(neighbour))) return getHeightByTerrain(neighbour, random);
    if (isLand(own) && isLand(neighbour)) return std::nullopt;
    const float from = getHeightByTerrain(own, random);
    const float to = getHeightByTerrain(neighbour, random);
    const float height = std::lerp(from, to, random.value());
    return isLand(own) ? height : height * -0.5f;
}

bool isHill(GridXY xy) { return MapData::getTile(xy)->terrain == TERRAIN::YA; }

}  // namespace

VertexGrid VertexGrid::buildMesh(const Config& config, bool hexagonal, Random& random) {
    VertexGrid grid;
    grid.m_hexagonal = hexagonal;
    grid.m_heights = Field(config.vertices());
    grid.SmoothHeightV1(random);
    grid.SmoothHeightV3(config);
    // What stands on the water floats on it.
    grid.m_standing = Field::of(config.vertices(),
                                [&](int x, int y) { return std::max(grid.m_heights.at(x, y), kWaterLevel); });
    return grid;
}

void VertexGrid::SmoothHeightV1(Random& random) {
    for (int y = 0; y < MapData::MapHeight(); ++y) {
        for (int x = 0; x < MapData::MapWidth(); ++x) {
            const TERRAIN terrain = MapData::getTile({x, y})->terrain;
            const IVec2 center = centerOf({x, y});
            m_heights.at(center.x, center.y) = getHeightByTerrain(terrain, random);
            for (const Side& side : kSides) {
                if (!sideLooked({x, y}, side)) continue;
                const TERRAIN neighbour = MapData::getTile(MapData::crossStep({x, y}, side.dir))->terrain;
                if (const auto height = heightBetween(terrain, neighbour, random)) {
                    m_heights.at(center.x + side.vertex.x, center.y + side.vertex.y) = *height;
                }
            }
        }
    }
}

// Ranges rise smoothly inside and meet the plain at its level; toward water they keep the shore.
void VertexGrid::SmoothHeightV3(const Config& config) {
    const int mapHeight = MapData::MapHeight();
    const Vec2 scale = Vec2(static_cast<float>(mapHeight)) / Vec2(config.vertices());
    const auto hillHeight = [&](GridXY xy) {
        return kHillScale * NoiseHelper::FbmNoise(scale.x * xy.x, scale.y * xy.y, kHillOctaves);
    };
    for (int y = 0; y < mapHeight; ++y) {
        for (int x = 0; x < MapData::MapWidth(); ++x) {
            if (!isHill({x, y})) continue;
            const IVec2 center = centerOf({x, y});
            m_heights.at(center.x, center.y) = hillHeight({x, y});
            for (const Side& side : kSides) {
                if (!sideLooked({x, y}, side) || !isHill(MapData::crossStep({x, y}, side.dir))) continue;
                const bool southSide = side.vertex.x != 0 && side.vertex.y < 0;
                if (southSide && !isHill({x, y + 1})) continue;
                m_heights.at(center.x + side.vertex.x, center.y + side.vertex.y) =
                    hillHeight(sampledTile({x, y}, side));
            }
        }
    }
}

Vec3 VertexGrid::position(int column, int row) const {
    float x = column * Config::tilesize;
    if (m_hexagonal && column % 2 == 0) x += (column / 2 + row) % 2 == 0 ? -kSharpening : kSharpening;
    return {x, m_heights.at(column, row), row * Config::tilesize};
}

Vec3 VertexGrid::normal(int column, int row) const {
    return glm::normalize(Vec3(m_heights.nearest(column - 1, row) - m_heights.nearest(column + 1, row),
                               2 * Config::tilesize,
                               m_heights.nearest(column, row - 1) - m_heights.nearest(column, row + 1)));
}
