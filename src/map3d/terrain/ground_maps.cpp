/*
 * Turns the tiles and the vertex grid into the textures that the ground's painter reads. Terrains
 * become one-hot masks, heights become normals, heights and crests, and water, roads and shade are
 * drawn as soft fields and packed into one image. `GroundMaps::build` runs these steps and uploads
 * the results. The pixel work is shared out among the workers by rows, while the noise draws from
 * the caller's random sequence and so stays on the calling thread.
 */
#include "map3d/terrain/ground_maps.h"

#include "base/random.h"
#include "base/worker_pool.h"
#include "map3d/terrain/chunk_mesh.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"

using namespace engine;
using CONST::TERRAIN;

namespace {

// Must stay four times `GroundMaps::m_mask_layers`, or a channel could point past the last layer.
constexpr int kChannels = 24;

constexpr int kFeatureDensity = 2;     // texels to a unit
constexpr float kStreamReach = 0.95f;  // twice the distance from midstream to the bank
constexpr float kRoadReach = 1.f;
constexpr Vec2 kShadowFall{0.3f, 0.15f};  // away from the sun
constexpr int kNoiseSide = 128;

using TerrainTest = bool (*)(TERRAIN);

TERRAIN terrainAt(GridXY xy) { return MapData::getTile(xy)->terrain; }

bool isOpenWater(TERRAIN terrain) { return terrain == TERRAIN::HE || terrain == TERRAIN::HAI; }

bool isCrossing(TERRAIN terrain) { return terrain == TERRAIN::DUSUO || terrain == TERRAIN::QIANTAN; }

bool carriesWater(TERRAIN terrain) {
    return isOpenWater(terrain) || isCrossing(terrain) || terrain == TERRAIN::CHUAN;
}

bool isTrack(TERRAIN terrain) {
    return terrain == TERRAIN::ZHUJING || terrain == TERRAIN::ZHANDAO || terrain == TERRAIN::XIAOJING;
}

// DUSUO is on this list and also carries water, so both courses run through such a tile; QIANTAN
// carries water alone.
bool carriesRoad(TERRAIN terrain) {
    return isTrack(terrain) || terrain == TERRAIN::DUSUO || terrain == TERRAIN::DUSHI ||
           terrain == TERRAIN::GANG || terrain == TERRAIN::GUANSUO;
}

int neighboursThat(TerrainTest test, GridXY xy) {
    return static_cast<int>(std::ranges::count_if(MapData::getHexNeighborRaw(xy), test, terrainAt));
}

// Texel centres lie at half steps: world 0.25 falls on texel 0, as 0.25 * 2 - 0.5 = 0.
Vec2 featureTexel(Vec2 world) { return world * static_cast<float>(kFeatureDensity) - 0.5f; }

/// The tile's centre, drawn toward its neighbours on the same course so that the zigzag of the grid is lost.
Vec2 coursePoint(GridXY xy, TerrainTest onCourse) {
    const Vec2 center = onGround(GridToGPos(xy));
    Vec2 pull{0.f};
    int count = 0;
    for (const GridXY neighbour : MapData::getHexNeighborRaw(xy)) {
        if (!onCourse(terrainAt(neighbour))) continue;
        pull += onGround(GridToGPos(neighbour)) - center;
        ++count;
    }
    // Two opposite neighbours cancel out, so a straight course stays on its centres, while two on
    // the same side pull the point toward them by 0.45 of their mean offset. With fewer than two
    // there is no bend to smooth, and an end stays where it is.
    return featureTexel(count < 2 ? center : center + pull * (0.45f / static_cast<float>(count)));
}

/// Joins each tile of a course to its neighbours. Broad stretches of it are left out.
Field traceCourse(IVec2 size, TerrainTest onCourse, float reach) {
    Field course(size);
    for (std::size_t i = 0; i < MapData::grid.tiles.size(); ++i) {
        const GridXY xy = MapData::positionOf(i);
        if (!onCourse(terrainAt(xy)) || neighboursThat(isOpenWater, xy) == 6) continue;
        const Vec2 from = coursePoint(xy, onCourse);
        // The dot makes a tile with no neighbour on the course show as well.
        course.stroke(from, from, reach * kFeatureDensity);
        for (const GridXY neighbour : MapData::getHexNeighborRaw(xy)) {
            // A pair is joined from the tile with the lower code, so the same line is not drawn
            // from both ends.
            if (neighbour.Encode() < xy.Encode() || !onCourse(terrainAt(neighbour))) continue;
            course.stroke(from, coursePoint(neighbour, onCourse), reach * kFeatureDensity);
        }
    }
    return course;
}

/// 1 on the tiles that pass the test, at the density of the features.
Field coverage(IVec2 quads, bool (*test)(GridXY)) {
    // The tiles are looked up once for each square, and the 2 by 2 texels of the square then share
    // the answer.
    const Field coarse = Field::of(quads, [&](int x, int y) { return test(tileOfQuad({x, y})); });
    return Field::of(quads * kFeatureDensity,
                     [&](int x, int y) { return coarse.at(x / kFeatureDensity, y / kFeatureDensity); });
}

// A crossing beside open water belongs to the lake; one on a mere stream is left to the traced
// course, or it would show as a whole tile of water.
bool liesUnderWater(GridXY xy) {
    return isOpenWater(terrainAt(xy)) || (isCrossing(terrainAt(xy)) && neighboursThat(isOpenWater, xy) > 0);
}

Field treeShade(IVec2 size) {
    Field shade(size);
    for (std::size_t i = 0; i < MapData::grid.tiles.size(); ++i) {
        if (MapData::grid.tiles[i].terrain != TERRAIN::SEN) continue;
        const Vec2 center = featureTexel(onGround(GridToGPos(MapData::positionOf(i))) + kShadowFall);
        // A dot rather than a line: 1.7 units, or 3.4 texels, around the shifted centre.
        shade.stroke(center, center, 1.7f * kFeatureDensity);
    }
    return shade.blurred(1);
}

Image featureMap(const Config& config) {
    const IVec2 size = config.quads() * kFeatureDensity;
    // Read by two jobs at once, so it must not change while they run. The blur of 2 reaches 4
    // texels and keeps the shore near a half, while the blur of 6 reaches 12 texels, so depth goes
    // on growing up to 6 units from land.
    const Field lakes = coverage(config.quads(), liesUnderWater);
    Field shores, depths, streams, roads, shade;
    const std::function<void()> jobs[] = {
        [&] { shores = lakes.blurred(2); },
        [&] { depths = lakes.blurred(6); },
        [&] { streams = traceCourse(size, carriesWater, kStreamReach); },
        [&] { roads = traceCourse(size, carriesRoad, kRoadReach); },
        [&] { shade = treeShade(size); },
    };
    WorkerPool::shared().forEach(std::size(jobs), [&](int job) { jobs[job](); });

    Image image(size.x, size.y);
    WorkerPool::shared().forEach(size.y, [&](int y) {
        for (int x = 0; x < size.x; ++x) {
            const float water = std::max(shores.at(x, y), streams.at(x, y));
            image.setPixel(x, y, toColor32({water, depths.at(x, y), roads.at(x, y), shade.at(x, y)}));
        }
    });
    return image;
}

Image crestMap(const VertexGrid& grid) {
    const Field& heights = grid.heights();
    const Field smooth = heights.blurred(1);
    Image image(heights.size().x, heights.size().y, PixelFormat::Alpha8);
    WorkerPool::shared().forEach(image.height(), [&](int y) {
        for (int x = 0; x < image.width(); ++x) {
            // A vertex 0.5 above its smoothed surroundings gives 0.7; the range ends at a
            // difference of 1.25 either way.
            const float crest = 0.5f + (heights.at(x, y) - smooth.at(x, y)) * 0.4f;
            image.setPixel(x, y, toColor32({0.f, 0.f, 0.f, crest}));
        }
    });
    return image;
}

Image noiseMap(Random& random) {
    Image image(kNoiseSide, kNoiseSide);
    // Draws from the sequence that the caller goes on using, so a change of the image's size also
    // changes what is drawn after it.
    for (std::uint8_t& byte : image.bytes()) byte = static_cast<std::uint8_t>(random.bits());
    return image;
}

TexturePtr upload(std::string name, Image image, Wrap wrap = Wrap::Clamp) {
    auto texture = std::make_shared<Texture>(std::move(image), TextureOptions{Filter::Linear, wrap, false});
    texture->name = std::move(name);
    return texture;
}

}  // namespace

int terrain2atlasIdx(GridXY xy, const Islands& islands) {
    const TileData& tile = *MapData::getTile(xy);
    // Not null as long as the islands were calculated from this same map, since each YA tile then
    // belongs to one.
    if (tile.terrain == TERRAIN::YA) return islands.at(xy)->channel;
    if (isOpenWater(tile.terrain)) return static_cast<int>(TERRAIN::SHIDI);  // the bed of rivers and the sea
    const int channel = static_cast<int>(tile.terrain);
    return channel < kChannels ? channel : 0;  // a tile of no terrain is painted as grass
}

Image ExportNormalMap(const VertexGrid& grid) {
    const IVec2 size = grid.heights().size();
    // The squares cut as on the device's own thread, whatever cut the chunks' meshes.
    const std::vector<Vec3> normals = gridNormals(grid, ChunkSplit::AcrossCentres);
    Image image(size.x, size.y, PixelFormat::RGB24);
    WorkerPool::shared().forEach(size.y, [&](int y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec3 normal = normals[static_cast<std::size_t>(x + y * size.x)] * 0.5f + 0.5f;
            // Green and blue take z and y, so level ground, whose normal is (0, 1, 0), is stored
            // as (0.5, 0.5, 1).
            image.setPixel(x, y, toColor32({normal.x, normal.z, normal.y, 1.f}));
        }
    });
    return image;
}

Image ExportHeightMap(const VertexGrid& grid) {
    const Field& heights = grid.heights();
    Image image(heights.size().x, heights.size().y, PixelFormat::Alpha8);
    // Height 1 is stored as 2 / 16 = 0.125. Eight bits give steps of about 0.06 in height.
    WorkerPool::shared().forEach(image.height(), [&](int y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, toColor32({0.f, 0.f, 0.f, (heights.at(x, y) + 1.f) / 16.f}));
    });
    return image;
}

std::vector<Image> GenMaskArray(const Config& config, const Islands& islands) {
    const IVec2 size = config.quads();
    std::vector<Image> layers(GroundMaps::m_mask_layers, Image(size.x, size.y));
    const int width = MapData::MapWidth();
    const int height = MapData::MapHeight();
    for (int x = 0; x < width; ++x) {
        const bool even = x % 2 == 0;
        for (int k = 0; k < height; ++k) {
            // k counts tiles upward from the bottom row of the image, against the direction of the
            // map's own y.
            const int channel = terrain2atlasIdx({x, height - 1 - k}, islands);
            const auto on = [&](int colour) -> std::uint8_t { return channel % 4 == colour ? 255 : 0; };
            const Color32 mask{on(0), on(1), on(2), on(3)};
            Image& layer = layers[static_cast<std::size_t>(channel / 4)];
            // With a height of 3, an even column fills rows 0-2, 3-4 and 5-6, and an odd one rows
            // 0-1, 2-3 and 4-6. Both end at row 2 * height, so the image needs at least 2 * height
            // + 1 rows.
            const int first = even ? (k == 0 ? 0 : 2 * k + 1) : 2 * k;
            const int rows = (even && k == 0) || (!even && k == height - 1) ? 3 : 2;
            for (int row = first; row < first + rows; ++row) {
                layer.setPixel(2 * x, row, mask);
                layer.setPixel(2 * x + 1, row, mask);
            }
        }
    }
    return layers;
}

std::vector<std::uint8_t> layerOfEachTexel(const std::vector<Image>& layers) {
    const int width = layers.front().width();
    std::vector<std::uint8_t> found(static_cast<std::size_t>(width) * layers.front().height(),
                                    GroundMaps::kNoLayer);
    // Goes down from the last layer, so the lowest would win if a texel were set on several. The
    // list must not be empty, and its layers must share one size.
    for (std::size_t layer = layers.size(); layer-- > 0;) {
        for (std::size_t i = 0; i < found.size(); ++i) {
            const Color32 mask =
                layers[layer].pixel(static_cast<int>(i) % width, static_cast<int>(i) / width);
            if (mask.r != 0 || mask.g != 0 || mask.b != 0 || mask.a != 0)
                found[i] = static_cast<std::uint8_t>(layer);
        }
    }
    return found;
}

GroundMaps GroundMaps::build(const Config& config, const VertexGrid& grid, const Islands& islands,
                             Random& random) {
    GroundMaps maps;
    maps.m_normalmap_fullmap = upload("ground normals", ExportNormalMap(grid));
    maps.m_heightmap_fullmap = upload("ground heights", ExportHeightMap(grid));
    std::vector<Image> masks = GenMaskArray(config, islands);
    // Must come before the masks are moved into the texture below.
    maps.maskLayerOfSquare = layerOfEachTexel(masks);
    maps.squares = config.quads();
    maps.m_masktexture2darray = std::make_shared<Texture>(
        std::move(masks), TextureOptions{Filter::Linear, Wrap::Clamp, /*readable=*/false});
    maps.m_masktexture2darray->name = "array_mask";
    maps.crests = upload("ground crests", crestMap(grid));
    maps.features = upload("ground features", featureMap(config));
    maps.noise = upload("ground noise", noiseMap(random), Wrap::Repeat);
    return maps;
}
