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

constexpr int kSummitSpacing = 3;     // in vertices; each summit strays within its square
constexpr float kSummitReach = 2.6f;  // the radius of its foot
constexpr float kLowestRidge = 0.95f;
constexpr float kTallestSummit = 4.f;
constexpr float kSaddleShare = 0.3f;  // of its height, for a vertex that one passable tile touches

struct Side {
    MAP_DIR dir;
    IVec2 vertex;  // from the tile's centre
};
constexpr Side kSides[] = {{MAP_DIR::UP, {0, 1}},       {MAP_DIR::DOWN, {0, -1}},
                           {MAP_DIR::RIGHT_UP, {1, 1}}, {MAP_DIR::RIGHT_DOWN, {1, -1}},
                           {MAP_DIR::LEFT_UP, {-1, 1}}, {MAP_DIR::LEFT_DOWN, {-1, -1}}};

bool isLand(TERRAIN terrain) {
    return terrain <= TERRAIN::XIAOJING && terrain != TERRAIN::CHUAN && terrain != TERRAIN::HE &&
           terrain != TERRAIN::HAI;
}

bool isLow(TERRAIN terrain) {
    return terrain == TERRAIN::CHUAN || terrain == TERRAIN::HE || terrain == TERRAIN::HAI ||
           terrain == TERRAIN::AN || terrain == TERRAIN::GANG;
}

float getHeightByTerrain(TERRAIN terrain) { return isLow(terrain) ? kBedHeight : 0.f; }

/// Nothing where two kinds of land meet, which leaves the vertex as it is.
std::optional<float> heightBetween(TERRAIN own, TERRAIN neighbour, Random& random) {
    if (own == neighbour || (isLow(own) && isLow(neighbour))) return getHeightByTerrain(neighbour);
    if (isLand(own) && isLand(neighbour)) return std::nullopt;
    const float height = std::lerp(getHeightByTerrain(own), getHeightByTerrain(neighbour), random.value());
    return isLand(own) ? height : height * -0.5f;
}

/// Cones of different heights, 0 to 1, all over the map. Ranges are cut out of them.
Field scatterSummits(IVec2 size, Random& random) {
    Field summits(size);
    const int reach = static_cast<int>(kSummitReach);
    for (int row = 0; row < size.y; row += kSummitSpacing) {
        for (int column = 0; column < size.x; column += kSummitSpacing) {
            const IVec2 top{column + random.range(0, kSummitSpacing), row + random.range(0, kSummitSpacing)};
            const float height = random.range(0.55f, 1.f);
            for (int y = std::max(top.y - reach, 0); y <= std::min(top.y + reach, size.y - 1); ++y) {
                for (int x = std::max(top.x - reach, 0); x <= std::min(top.x + reach, size.x - 1); ++x) {
                    const float cone = 1.f - glm::length(Vec2(x - top.x, y - top.y)) / kSummitReach;
                    summits.at(x, y) = std::max(summits.at(x, y), height * cone);
                }
            }
        }
    }
    return summits;
}

}  // namespace

VertexGrid VertexGrid::buildMesh(const Config& config, bool hexagonal, Random& random) {
    VertexGrid grid;
    grid.m_hexagonal = hexagonal;
    grid.m_heights = Field(config.vertices());
    grid.shapeShores(random);
    // The little dikes of a shore would bury whatever is built beside it.
    grid.m_surface = Field::of(config.vertices(), [&](int x, int y) {
        return std::clamp(grid.m_heights.at(x, y), kWaterLevel, 0.f);
    });
    grid.raiseMountains(random);
    return grid;
}

void VertexGrid::shapeShores(Random& random) {
    for (int y = 0; y < MapData::MapHeight(); ++y) {
        for (int x = 0; x < MapData::MapWidth(); ++x) {
            const TERRAIN terrain = MapData::getTile({x, y})->terrain;
            const IVec2 center = centerOf({x, y});
            m_heights.at(center.x, center.y) = getHeightByTerrain(terrain);
            for (const auto& [dir, vertex] : kSides) {
                const TileData* neighbour = MapData::getTile(MapData::crossStep({x, y}, dir));
                if (!neighbour) continue;
                if (const auto height = heightBetween(terrain, neighbour->terrain, random)) {
                    m_heights.at(center.x + vertex.x, center.y + vertex.y) = *height;
                }
            }
        }
    }
}

// A range meets the plain at its level, and is the taller the broader it is.
void VertexGrid::raiseMountains(Random& random) {
    const IVec2 size = m_heights.size();
    const IVec2 mapQuads = Config::current().worldSize() / Config::tilesize;
    const Field rock = Field::of(size, [&](int x, int y) {
        return x < mapQuads.x && y <= mapQuads.y &&
               MapData::getTile(tileOfQuad({x, y}))->terrain == TERRAIN::YA;
    });
    const Field breadth = rock.blurred(2);
    const Field summits = scatterSummits(size, random);
    for (int y = 1; y < size.y; ++y) {
        for (int x = 1; x < size.x; ++x) {
            const float rockAround =
                rock.at(x, y) + rock.at(x - 1, y) + rock.at(x, y - 1) + rock.at(x - 1, y - 1);
            if (rockAround < 3.f) continue;
            const float massif = 0.25f + 1.5f * NoiseHelper::FbmNoise(x * 0.09f, y * 0.09f, 4);
            const float tallest = kTallestSummit * std::lerp(0.3f, 1.f, breadth.at(x, y));
            const float height = std::lerp(kLowestRidge, tallest, clamp01(summits.at(x, y) * massif));
            m_heights.at(x, y) = m_surface.at(x, y) = rockAround > 3.f ? height : height * kSaddleShare;
        }
    }
}

Vec3 VertexGrid::position(int column, int row) const {
    float x = column * Config::tilesize;
    if (m_hexagonal && column % 2 == 0) x += (column / 2 + row) % 2 == 0 ? -kSharpening : kSharpening;
    return {x, m_surface.at(column, row), row * Config::tilesize};
}

Vec3 VertexGrid::normal(int column, int row) const {
    return glm::normalize(Vec3(m_surface.nearest(column - 1, row) - m_surface.nearest(column + 1, row),
                               2 * Config::tilesize,
                               m_surface.nearest(column, row - 1) - m_surface.nearest(column, row + 1)));
}
