/*
 * Checks how the map's ground is made from its tiles: the coordinate conversions, the grid of
 * vertices with its heights, the normal, height and mask maps drawn from that grid, the chunk
 * meshes, the groves and the water level. Terrain is painted into a World before start(), and the
 * builders then read it from the running game's map data, so the order paint, start, build matters
 * throughout. Exact heights are predictable because the random draws are forced. The later tests
 * put up a whole MapScreen and step its frames, to follow how MapBuilder3D paints, replaces and
 * drops the pictures of its chunks.
 */
#include <gmock/gmock.h>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// mallinfo2 belongs to glibc, and AddressSanitizer puts its own allocator in place of malloc, so
// its figures would miss the program's blocks. Where this is not defined, the heap test at the end
// skips itself.
#define MERIDOX_COUNTS_HEAP 1
#include <malloc.h>
#endif

#include "base/log.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/random.h"
#include "base/scoped.h"
#include "engine/app/loop.h"
#include "engine/scene/mesh_renderer.h"
#include "map3d/map_style.h"
#include "map3d/terrain/chunk_mesh.h"
#include "map3d/terrain/chunk_view.h"
#include "map3d/terrain/ground_maps.h"
#include "map3d/terrain/map_builder.h"
#include "map3d/terrain/trees.h"
#include "map3d/terrain/water_band.h"
#include "services/textures/noise_helper.h"
#include "state/map/map_data.h"
#include "state/storage/data_folder.h"
#include "support/screen/map_screen.h"
#include "support/world.h"

using namespace engine;
using CONST::SEASON;
using CONST::TERRAIN;

namespace {

// The two realms are added in the constructor, before a test paints its tiles. start() is left to
// the test, because the builders work from the state it sets up.
struct Terrain : testing::Test {
    Terrain() { world.addTwoRealms(); }

    World world{40, 36};
    // Seeded with a constant; tests that assert exact heights or angles override the draws with
    // forceAll or forceNext.
    Random random{1};
};

TEST_F(Terrain, TilesAndWorldPointsMapToEachOther) {
    world.start();
    // A tile is 2 wide and 2 deep, and y counts from the north while z grows northward. The bottom
    // row of column 0 has its centre at z 2, that of column 1 at z 1: the even columns stand half
    // a tile further north.
    EXPECT_EQ(GridToGPos({0, 35}), Vec3(1, 0, 2));
    EXPECT_EQ(GridToGPos({1, 35}), Vec3(3, 0, 1));
    // A tile owns its western and southern borders. At x 2 column 1 begins, and at z 3 in column 0
    // the bottom row, which spans 1 to 3, has already given way to row 34.
    EXPECT_EQ(GposToGrid({2.f, 0.f, 1.99f}), (GridXY{1, 35}));
    EXPECT_EQ(GposToGrid({1.99f, 0.f, 3.f}), (GridXY{0, 34}));
    // A chunk is 16 tiles each way and its rows count from the bottom: 33 / 16 = 2 and (35 - 19) /
    // 16 = 1, packed with x in the upper half.
    EXPECT_EQ(XY2ChunkId({33, 19}), 2 * 65536 + 1);
    // 40 by 36 tiles take three chunks each way, so 96 squares at two to a tile. The north-south
    // side has one more row of squares, and there is one vertex more than squares: 97 by 98.
    EXPECT_EQ(Config::current().vertices(), IVec2(97, 98));
}

TEST_F(Terrain, IslandsFollowTheHexagonalNeighbours) {
    // The same step of one column and one row joins the first pair and parts the second. Tiles {3,
    // 23} and {4, 24} have their centres at z 25 and 24 and touch; {12, 23} and {13, 24} have
    // theirs at 26 and 23 and do not. That leaves three woods.
    for (const GridXY xy : {GridXY{3, 23}, {4, 24}, {12, 23}, {13, 24}}) world.paint(TERRAIN::SEN, xy);
    world.paint(TERRAIN::YA, {3, 24});
    world.start();
    // The counts of islands are read from the log, so the capture has to be in place before
    // calcIslands runs.
    const Log::Capture log;
    const Islands islands = Islands::calcIslands(random);
    EXPECT_THAT(log.warnings, testing::Contains("+++++++3 tree islands found & 1 hill islands found"));
    EXPECT_EQ(islands.at({3, 23}), islands.at({4, 24}));
    EXPECT_NE(islands.at({12, 23}), islands.at({13, 24}));
    EXPECT_EQ(islands.at({3, 24})->islandid, 2);
    // The hill's cell is one out of a set of channels, so membership is checked and not a
    // particular value.
    EXPECT_THAT(Islands::kHillChannels, testing::Contains(terrain2atlasIdx({3, 24}, islands)));
    // A tile that is neither wood nor hill belongs to no island and yields null, so the pointer
    // needs a check before it is followed for an arbitrary tile.
    EXPECT_EQ(islands.at({0, 0}), nullptr);
}

// Each tile is painted by its terrain's own cell of the atlas, rivers and the sea by the marsh's, whatever
// stands beside them or is built on them.
TEST_F(Terrain, EachTerrainPaintsItsOwnCellAndWaterTheMarshs) {
    // The second number is a cell from 0 to 23. GenMaskArray turns it into layer cell / 4 and
    // channel cell % 4, so the wood's 5 is the green of the second layer.
    const std::pair<TERRAIN, int> cases[] = {
        {TERRAIN::CAODI, 0}, {TERRAIN::SHIDI, 3},    {TERRAIN::SEN, 5},      {TERRAIN::HE, 3},
        {TERRAIN::HAI, 3},   {TERRAIN::ZHUJING, 10}, {TERRAIN::ZHANDAO, 11}, {TERRAIN::XIAOJING, 19}};
    // Every second column is used, 1 to 15, so that no two of the cases touch one another.
    for (int i = 0; i < std::ssize(cases); ++i) world.paint(cases[i].first, {2 * i + 1, 10});
    world.paint(TERRAIN::SEN, {5, 11});  // a wood beside the river
    world.start();
    // The flag goes straight into the live grid before the islands are worked out, and tile {1,
    // 10} must still give cell 0.
    MapData::grid.tiles[MapData::indexOf({1, 10})].dev = true;
    const Islands islands = Islands::calcIslands(random);
    for (int i = 0; i < std::ssize(cases); ++i)
        EXPECT_EQ(terrain2atlasIdx({2 * i + 1, 10}, islands), cases[i].second)
            << static_cast<int>(cases[i].first);
}

// A texel of each map for each vertex: level ground faces straight up at height 0, and the bed of the water
// lies half a step down.
TEST_F(Terrain, TheNormalAndHeightMapsHoldEveryVertex) {
    world.paint(TERRAIN::HE, {20, 20});
    world.start();
    // With every draw at 0.25 the vertices between water and plain get the same heights on each
    // run.
    random.forceAll(0.25f);
    const Config config = Config::current();
    const VertexGrid grid = VertexGrid::buildMesh(config, true, random);
    const Image normals = ExportNormalMap(grid);
    const Image heights = ExportHeightMap(grid);
    ASSERT_EQ(normals.format(), PixelFormat::RGB24);
    ASSERT_EQ(heights.format(), PixelFormat::Alpha8);
    ASSERT_EQ(IVec2(normals.width(), normals.height()), config.vertices());
    ASSERT_EQ(IVec2(heights.width(), heights.height()), config.vertices());

    const IVec2 bed = VertexGrid::centerOf({20, 20});
    // The byte holds (height + 1) / 16, which fits heights from -1 to 15. The bed at -0.5 gives
    // 0.5 / 16 * 255 = 7.97, rounded to 8; level ground gives 15.9, rounded to 16.
    EXPECT_EQ(heights.pixel(bed.x, bed.y).a, 8) << "1/32";
    // One vertex east of the bed's centre the height depends on a draw, so the texel is compared
    // with the grid itself and not with a constant.
    EXPECT_EQ(heights.pixel(bed.x + 1, bed.y).a, toByte((grid.heights().at(bed.x + 1, bed.y) + 1.f) / 16.f));
    const IVec2 level = VertexGrid::centerOf({5, 5});
    // A texel of an Alpha8 image reads back as white with its value in alpha.
    EXPECT_EQ(heights.pixel(level.x, level.y), (Color32{255, 255, 255, 16})) << "1/16";
    // A component from -1 to 1 is stored as half of it plus 0.5. The two zeros of a normal
    // pointing up become 127.5, rounded to 128, and its y of 1 becomes 255.
    EXPECT_EQ(normals.pixel(level.x, level.y), (Color32{128, 128, 255, 255}));

    const GroundMaps maps = GroundMaps::build(config, grid, Islands::calcIslands(random), random);
    // The normal and height maps have a texel per vertex, while the masks have one per square and
    // so are smaller by one each way.
    EXPECT_EQ(maps.m_normalmap_fullmap->size(), config.vertices());
    EXPECT_EQ(maps.m_heightmap_fullmap->format(), PixelFormat::Alpha8);
    EXPECT_EQ(maps.m_masktexture2darray->size(), config.quads());
    EXPECT_EQ(maps.m_masktexture2darray->name, "array_mask");
    // The masks blend across borders of terrains and stop at the map's edge; none of the three keeps smaller
    // levels.
    EXPECT_EQ(maps.m_masktexture2darray->options().filter, Filter::Linear);
    EXPECT_EQ(maps.m_masktexture2darray->options().wrap, Wrap::Clamp);
    // The census is searched by name for the number of layers and the stored format of the array.
    const std::vector<TextureEntry> census = Texture::census();
    const auto masks = std::ranges::find(census, std::string("array_mask"), &TextureEntry::name);
    ASSERT_NE(masks, census.end());
    EXPECT_EQ(masks->layers, GroundMaps::m_mask_layers);
    EXPECT_EQ(masks->format, PixelFormat::RGBA32);
    EXPECT_EQ(maps.m_normalmap_fullmap->format(), PixelFormat::RGB24);
    for (const TexturePtr& map :
         {maps.m_normalmap_fullmap, maps.m_heightmap_fullmap, maps.m_masktexture2darray})
        EXPECT_NE(map->options().filter, Filter::Mipmapped) << map->name;
}

// The normal of a vertex is that of the triangles around it, each square cut in two as in the meshes built on
// the device's own thread, with x in red, z in green and y in blue; level ground at the map's corners faces
// straight up.
TEST_F(Terrain, TheNormalMapHoldsTheNormalsOfTheTrianglesAroundEachVertex) {
    world.paint(TERRAIN::HE, {20, 20});
    world.start();
    random.forceAll(0.25f);
    const VertexGrid grid = VertexGrid::buildMesh(Config::current(), true, random);
    const Image normals = ExportNormalMap(grid);
    // The size counts vertices. Squares are one fewer each way, so the last square has the index
    // size - 2, to which the loops below are clamped.
    const IVec2 size = grid.heights().size();

    // Square (j, i) has the corners A (i, j), B (i + 1, j), C (i, j + 1) and D (i + 1, j + 1).
    const auto expected = [&](int column, int row) {
        // A vertex inside the grid has four squares around it, one at a corner of the grid a
        // single one. Clamping both loops leaves out the squares that do not exist.
        Vec3 sum(0.f);
        for (int i = std::max(row - 1, 0); i <= std::min(row, size.y - 2); ++i) {
            for (int j = std::max(column - 1, 0); j <= std::min(column, size.x - 2); ++j) {
                // IVec2 takes the column first, so b lies one row north of a and c one column east
                // of it.
                const IVec2 a(j, i), b(j, i + 1), c(j + 1, i), d(j + 1, i + 1);
                // The direction of the cut repeats every four columns, the width of two tiles, and
                // flips with the row, which keeps the cut away from the centres of tiles. The
                // centre of {0, 35} is vertex (1, 2): square (1, 2) has it as A and is cut from B
                // to C, square (0, 2) has it as C and is cut from A to D.
                const bool p =
                    ((j % 4 == 1 || j % 4 == 2) && i % 2 == 0) || ((j % 4 == 0 || j % 4 == 3) && i % 2 == 1);
                const std::array<IVec2, 6> corners =
                    p ? std::array{a, b, c, c, b, d} : std::array{a, b, d, a, d, c};
                for (std::size_t t = 0; t < 6; t += 3) {
                    const std::array<IVec2, 3> triangle{corners[t], corners[t + 1], corners[t + 2]};
                    // A vertex at an end of the cut belongs to both triangles of the square and
                    // takes both normals; one off the cut takes a single normal.
                    if (std::ranges::find(triangle, IVec2(column, row)) == triangle.end()) continue;
                    const Vec3 p0 = grid.position(triangle[0].x, triangle[0].y);
                    // The normal is brought to length 1 before it is added, so a triangle counts
                    // the same whatever its area. The corners are listed in the order that makes
                    // the cross product point upwards on level ground.
                    sum += glm::normalize(glm::cross(grid.position(triangle[1].x, triangle[1].y) - p0,
                                                     grid.position(triangle[2].x, triangle[2].y) - p0));
                }
            }
        }
        return glm::normalize(sum);
    };
    // The 7 by 7 vertices around the centre take in the bed, its slopes and some of the level
    // plain beyond.
    const IVec2 bed = VertexGrid::centerOf({20, 20});
    for (int row = bed.y - 3; row <= bed.y + 3; ++row) {
        for (int column = bed.x - 3; column <= bed.x + 3; ++column) {
            const Vec3 normal = expected(column, row);
            const Color32 texel = normals.pixel(column, row);
            EXPECT_EQ(texel.r, toByte(normal.x * 0.5f + 0.5f)) << column << " " << row;
            EXPECT_EQ(texel.g, toByte(normal.z * 0.5f + 0.5f)) << column << " " << row;
            EXPECT_EQ(texel.b, toByte(normal.y * 0.5f + 0.5f)) << column << " " << row;
        }
    }
    for (const IVec2 corner : {IVec2(0, 0), size - 1, IVec2(0, size.y - 1), IVec2(size.x - 1, 0)})
        EXPECT_EQ(normals.pixel(corner.x, corner.y), (Color32{128, 128, 255, 255}))
            << corner.x << " " << corner.y;
}

// Every square of the vertex grid over the map has one channel of one layer at 1 and all else at 0: its
// tile's, the tiles of the even columns standing half a tile further north. The squares beyond stay empty.
TEST_F(Terrain, TheMasksGiveEachSquareTheChannelOfItsTileAlone) {
    constexpr TERRAIN kPattern[] = {TERRAIN::CAODI, TERRAIN::SEN, TERRAIN::SHIDI, TERRAIN::HE, TERRAIN::SEN};
    constexpr int kChannelOf[] = {0, 5, 3, 3, 5};
    // A step east adds 1 to the index and a step north 2, so neighbouring tiles differ in their
    // place in the pattern, and masks shifted by a tile would not match.
    const auto pattern = [](int x, int row) { return (x + 2 * row) % 5; };  // row 0 at the bottom
    const int width = 40;
    const int height = 36;
    for (int x = 0; x < width; ++x) {
        // paint counts y from the north while the pattern's rows count from the bottom, hence the
        // flip.
        for (int row = 0; row < height; ++row) world.paint(kPattern[pattern(x, row)], {x, height - 1 - row});
    }
    world.start();
    const Config config = Config::current();
    const std::vector<Image> layers = GenMaskArray(config, Islands::calcIslands(random));
    ASSERT_EQ(layers.size(), 6u);
    for (const Image& layer : layers) ASSERT_EQ(IVec2(layer.width(), layer.height()), config.quads());

    // In an even tile column tile row r fills the squares 2r + 1 and 2r + 2, in an odd one 2r and
    // 2r + 1. Square row 8 thus belongs to row 3 in column 0 and to row 4 in column 2. The half
    // tile left over, at the bottom of even columns and at the top of odd ones, goes to the
    // nearest tile, which the limits express.
    const auto tileRow = [&](int column, int texelRow) {
        return column / 2 % 2 == 0 ? std::clamp((texelRow - 1) / 2, 0, height - 1)
                                   : std::min(texelRow / 2, height - 1);
    };
    int wrong = 0;
    for (int column = 0; column < config.quads().x; ++column) {
        for (int row = 0; row < config.quads().y; ++row) {
            // The map fills 80 columns of squares and 73 rows, the last being the half tile by
            // which the columns are offset. Beyond that no channel is expected, and -1 matches
            // none.
            const bool onMap = column < 2 * width && row <= 2 * height;
            const int expected = onMap ? kChannelOf[pattern(column / 2, tileRow(column, row))] : -1;
            for (int channel = 0; channel < 24; ++channel) {
                const Color32 texel = layers[channel / 4].pixel(column, row);
                const std::uint8_t value = std::array{texel.r, texel.g, texel.b, texel.a}[channel % 4];
                // Some 223,000 values are compared, so mismatches are all counted but just the
                // first five are printed.
                if (value != (channel == expected ? 255 : 0) && ++wrong <= 5)
                    ADD_FAILURE() << column << " " << row << " channel " << channel << ": " << int(value);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    // A wood: green in the second layer.
    ASSERT_EQ(kPattern[pattern(0, 3)], TERRAIN::SEN);
    // Square row 7 of column 0 is tile row 3, where (0 + 2 * 3) % 5 = 1 picks the wood, channel 5.
    EXPECT_EQ(layers[1].pixel(0, 7), (Color32{0, 255, 0, 0}));
    EXPECT_EQ(layers[0].pixel(0, 7), (Color32{0, 0, 0, 0}));
}

TEST_F(Terrain, WaterSinksAndTheVerticesBetweenTerrainsTakeARandomHeight) {
    world.paint(TERRAIN::HE, {20, 20});
    world.paint(TERRAIN::HE, {5, 0});   // an odd column in the top row
    world.paint(TERRAIN::HE, {8, 35});  // an even column in the bottom row
    world.paint(TERRAIN::HE, {30, 10});
    world.paint(TERRAIN::YA, {30, 11});  // a hill below the water
    world.start();
    random.forceAll(0.25f);
    const VertexGrid grid = VertexGrid::buildMesh(Config::current(), true, random);
    // The side is an offset in vertices from the tile's centre, with (0, 1) pointing north;
    // without one the centre itself is read.
    const auto heightAt = [&](GridXY xy, IVec2 side = {}) {
        const IVec2 vertex = VertexGrid::centerOf(xy) + side;
        return grid.heights().at(vertex.x, vertex.y);
    };
    EXPECT_EQ(heightAt({20, 20}), -0.5f);
    EXPECT_EQ(heightAt({21, 23}), 0.f);
    EXPECT_EQ(heightAt({20, 20}, {0, 1}), 0.1875f) << "a quarter of the way to the plain, then turned";
    // The top and bottom rows look at the same sides whatever the column.
    const std::pair<GridXY, IVec2> unlooked[] = {
        {{5, 0}, {1, 1}}, {{5, 0}, {-1, 1}}, {{8, 35}, {1, -1}}, {{8, 35}, {-1, -1}}};
    for (const auto& [xy, side] : unlooked) EXPECT_EQ(heightAt(xy, side), 0.f) << xy.x << " " << side.x;
    // The vertex lies between the centres of {30, 11} and {30, 10}. A quarter of the way from the
    // hill's 0.25 to the bed's -0.5 is 0.25 - 0.75 * 0.25 = 0.0625.
    EXPECT_EQ(heightAt({30, 11}, {0, 1}), 0.0625f) << "between the hill's own quarter height and the bed";
    // The first vertex stands at x -0.25 and not at 0, so the column of a vertex must not be taken
    // for its world x.
    EXPECT_EQ(grid.position(0, 0).x, -0.25f);
}

TEST_F(Terrain, HillsFollowTheFractalNoiseInsideAndMeetThePlainAtItsLevel) {
    world.paint(TERRAIN::YA, {10, 20}, {16, 26});
    // Painted after the rectangle of hills, so that it replaces one of them and leaves a hole of
    // plain inside.
    world.paint(TERRAIN::CAODI, {13, 23});
    world.paint(TERRAIN::YA, {30, 10});
    world.start();
    random.forceAll(0.25f);
    const Config config = Config::current();
    const VertexGrid grid = VertexGrid::buildMesh(config, false, random);
    const auto heightAt = [&](GridXY xy, IVec2 side = {}) {
        const IVec2 vertex = VertexGrid::centerOf(xy) + side;
        return grid.heights().at(vertex.x, vertex.y);
    };
    // The noise is sampled at the tile's own x and y, scaled by the size of the vertex grid, so
    // the same tile has another height on a map of another size.
    const auto noiseAt = [&](GridXY xy) {
        const Vec2 scale = 36.f / Vec2(config.vertices());
        return 4.f * NoiseHelper::FbmNoise(scale.x * xy.x, scale.y * xy.y, 4);
    };
    // Guards the comparisons below: where the noise is close to 0 they could hold for ground that
    // was never raised.
    EXPECT_GT(noiseAt({11, 22}), 1.f);
    // A tile's southern sides are written again by the tiles below it.
    const std::pair<IVec2, GridXY> sides[] = {
        {{0, 0}, {11, 22}}, {{0, 1}, {11, 21}}, {{1, 1}, {12, 21}}, {{-1, 1}, {10, 21}}};
    for (const auto& [side, sampled] : sides)
        EXPECT_FLOAT_EQ(heightAt({11, 22}, side), noiseAt(sampled)) << side.x << " " << side.y;
    EXPECT_EQ(heightAt({14, 26}, {1, -1}), 0.25f) << "the hill's own draw: below it lies a plain";
    EXPECT_EQ(heightAt({13, 22}, {0, -1}), 0.f);
    EXPECT_EQ(heightAt({13, 23}), 0.f);
    EXPECT_EQ(heightAt({16, 26}, {1, 1}), 0.f);
    EXPECT_FLOAT_EQ(heightAt({30, 10}), noiseAt({30, 10})) << "a lone hill rises only at its centre";
    // A tile has six sides to its neighbours: north, south and four diagonals. With plain all
    // round they must stay at 0, or the lone hill would spread over its neighbours.
    for (const IVec2 side : {IVec2(0, 1), {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
        EXPECT_EQ(heightAt({30, 10}, side), 0.f);
}

TEST_F(Terrain, WhatStandsOnTheWaterFloatsOnIt) {
    world.paint(TERRAIN::HE, {20, 20}, {22, 26});
    world.start();
    const VertexGrid grid = VertexGrid::buildMesh(Config::current(), true, random);
    const auto heightOf = [&](GridXY xy) { return grid.heightAt(GridToGPos(xy).x, GridToGPos(xy).z); };
    // heightAt answers for things that stand on the map and gives the water's surface, while
    // position gives the ground of the mesh, here the bed at -0.5.
    EXPECT_EQ(heightOf({21, 23}), kWaterLevel);
    EXPECT_EQ(grid.position(VertexGrid::centerOf({21, 23}).x, VertexGrid::centerOf({21, 23}).y).y, -0.5f);
    EXPECT_EQ(heightOf({9, 22}), 0.f);
}

TEST_F(Terrain, ChunksCoverEverySquareExactlyOnceCutEitherWay) {
    world.start();
    const Config config = Config::current();
    const VertexGrid grid = VertexGrid::buildMesh(config, false, random);
    // For each way of cutting and each square, this ends up holding the two corners that lie off
    // the cut.
    std::map<ChunkSplit, std::map<std::pair<int, int>, std::set<std::tuple<float, float>>>> diagonals;
    for (const ChunkSplit split : {ChunkSplit::ThroughCentres, ChunkSplit::AcrossCentres}) {
        std::map<std::pair<int, int>, int> trianglesInSquare;
        for (int index = 0; index < 9; ++index) {
            const MeshData mesh = buildChunkMesh(grid, config, {index % 3, index / 3}, split);
            // With 33 by 34 vertices a chunk has room for 32 by 33 squares. Nine such chunks would
            // make 9504, but the whole ground has 96 * 97 = 9312, so along their common border
            // neighbours must divide a row between them.
            EXPECT_EQ(mesh.vertices.size(), 33u * 34u);
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                const auto corner = [&](std::size_t n) {
                    return mesh.vertices[mesh.indices[i + n]].position;
                };
                // The centroid lies about a third or two thirds of the way across its square,
                // clear of the borders, so cutting off the fraction names the square.
                const IVec2 square = onGround(corner(0) + corner(1) + corner(2)) / 3.f;
                ++trianglesInSquare[{square.x, square.y}];
                ASSERT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0.f) << "faces down";
                // The corner that the two triangles of a square do not share marks the cut.
                for (std::size_t n = 0; n < 3; ++n) {
                    auto& seen = diagonals[split][{square.x, square.y}];
                    const std::tuple<float, float> at{corner(n).x, corner(n).z};
                    // A corner seen a second time is taken out again. The two ends of the cut
                    // occur in both triangles and vanish, and the other two corners stay.
                    if (!seen.erase(at)) seen.insert(at);
                }
            }
        }
        EXPECT_EQ(trianglesInSquare.size(), 96u * 97u);
        // One triangle would mean a hole and three or more an overlap, inside a chunk as well as
        // between two of them.
        EXPECT_THAT(trianglesInSquare, testing::Each(testing::Pair(testing::_, 2)));
    }
    const auto& through = diagonals[ChunkSplit::ThroughCentres];
    // This is vertex (9, 12), the south-western corner of the square with the same numbers.
    // Missing from the set, it must be an end of the cut.
    const IVec2 centre = VertexGrid::centerOf({4, 30});
    EXPECT_FALSE(through.at({centre.x, centre.y}).contains({centre.x, centre.y}))
        << "the cut runs through it";
    for (const auto& [square, corners] : through) {
        // Different corners off the cut mean that the two ways cut the square along opposite
        // diagonals, and this has to hold in every square.
        ASSERT_NE(corners, diagonals[ChunkSplit::AcrossCentres].at(square))
            << square.first << " " << square.second;
    }
}

TEST_F(Terrain, EveryGroveDrawsItsChanceOfBambooAndItsKindBeforeItsTurn) {
    world.paint(TERRAIN::SEN, {40 - 1, 35});
    world.start();
    // The third draw gives the turn, 0.25 * 360 = 90 degrees. Were the turn drawn earlier it would
    // come out as 0, so the order of the draws is part of what is checked.
    random.forceNext({0.f, 0.f, 0.25f});
    // The painted wood is the single tile that gives a grove in this chunk, so no other grove uses
    // up the forced draws.
    const std::vector<TreeData> groves = Trees::GenTrees3DV2(Config::current(), XY2Chunk({39, 35}), random);
    ASSERT_EQ(groves.size(), 1u);
    EXPECT_EQ(groves[0].id, 5);
    EXPECT_EQ(groves[0].rotate, 90.f);
}

TEST_F(Terrain, TreesUnderFogStayAwayUntilTheirChunkComesIntoViewAgain) {
    world.start();
    const MapScreen screen;
    const GridXY clear{3, 33};
    const GridXY fogged{5, 33};
    MapData::getTile(fogged)->fow = 1;
    ViewMapChunk& chunk = *MapBuilder3D::Instance->chunks().front();
    ASSERT_EQ(chunk.chunk(), XY2Chunk(clear));
    // Out of view first, so that planting leaves the groves waiting and the next
    // OnChunkVisible(true) decides which of them stand.
    chunk.OnChunkVisible(false);
    chunk.plant({TreeData{.tilexy = clear}, TreeData{.tilexy = fogged}}, nullptr);
    chunk.OnChunkVisible(true);
    EXPECT_EQ(chunk.standingGroves(), 1);
    MapData::getTile(fogged)->fow = 0;
    screen.view().fogChanged(std::array{fogged});
    // A change of fog while the chunk is in view neither raises a grove nor takes one away. The
    // fog is looked at again when the chunk comes back into view.
    EXPECT_EQ(chunk.standingGroves(), 1);
    MapData::getTile(clear)->fow = 1;
    screen.view().fogChanged(std::array{clear});
    EXPECT_EQ(chunk.standingGroves(), 1);
    chunk.OnChunkVisible(false);
    chunk.OnChunkVisible(true);
    EXPECT_EQ(chunk.standingGroves(), 1) << "the other one now";
}

TEST_F(Terrain, ABadWaterSettingFallsBackToTheDefault) {
    world.story().res[1] = Res{.id = 1, .filename = "watercfg_-0.2_-0.25.txt"};
    world.start();
    // The level is the last number in the name of the story's resource.
    EXPECT_EQ(WaterBand::load().water_low, -0.25f);
    world.game().story->res[1].filename = "watercfg_deep.txt";
    // The name now holds no number and no watercfg.txt has been written yet, so the default is
    // left.
    EXPECT_EQ(WaterBand::load().water_low, -0.35f);

    // With the resource's name still unusable, the level comes from watercfg.txt in the data
    // folder. Text that does not parse gives the default and must not throw.
    const std::pair<const char*, float> files[] = {
        {R"({"water_low":-0.5})", -0.5f}, {"", -0.35f}, {"{oops", -0.35f}};
    for (const auto& [text, low] : files) {
        GameDB::writeTextFile("watercfg.txt", text);
        EXPECT_EQ(WaterBand::load().water_low, low) << text;
    }
}

// Only a device of more than two cores shares the chunks out among the workers; the map is the same but
// for the way its squares are cut.
TEST_F(Terrain, ATwoCoreDeviceBuildsTheChunksItselfAndTheMapIsTheSame) {
    world.start();
    // The facts belong to the whole process, so they are kept here and put back after the loop,
    // ahead of the first ASSERT, which would leave the test early.
    const Platform::Facts device = Platform::facts();
    std::vector<std::vector<std::string>> chunks;
    std::vector<MeshData> grounds;
    for (const int processors : {2, 8}) {
        SCOPED_TRACE(processors);
        Platform::Facts facts = device;
        facts.processorCount = processors;
        Platform::setFacts(facts);
        // The capture comes before the screen because the chunks are built, and the messages
        // logged, while the screen is set up. Both go at the end of each round, so the second
        // round builds the map afresh.
        const Log::Capture log;
        const MapScreen screen;
        EXPECT_EQ(log.contains("multiple chunk build"), processors > 2);
        EXPECT_EQ(log.contains("buildchunkmesh time:"), processors > 2);
        std::vector<std::string>& names = chunks.emplace_back();
        for (const ViewMapChunk* chunk : MapBuilder3D::Instance->chunks())
            names.push_back(chunk->node().name);
        // The mesh is copied, since the chunk it belongs to goes with the screen at the end of the
        // round.
        grounds.push_back(MapBuilder3D::Instance->chunks().front()->ground().data());
    }
    Platform::setFacts(device);
    EXPECT_EQ(chunks.front(), chunks.back());
    ASSERT_EQ(grounds.front().vertices.size(), grounds.back().vertices.size());
    for (std::size_t i = 0; i < grounds.front().vertices.size(); ++i)
        ASSERT_EQ(grounds.front().vertices[i].position, grounds.back().vertices[i].position) << i;
    // As many indices in another order: the same number of triangles, cut along the other
    // diagonal.
    EXPECT_EQ(grounds.front().indices.size(), grounds.back().indices.size());
    EXPECT_NE(grounds.front().indices, grounds.back().indices);
    EXPECT_EQ(chunks.front().front(), "chunk_0_0");
    EXPECT_EQ(chunks.front().at(1), "chunk_1_0");  // kept by the chunk's index, x first
}

TEST(SeasonPass, PaintsNearestFirstAndANewPassReplacesTheRunningOne) {
    World world(80, 80);
    world.addTwoRealms();
    world.start();
    MapScreen screen;
    MapBuilder3D& terrain = *MapBuilder3D::Instance;
    const auto finish = [&] { return screen.app.stepUntil([&] { return terrain.IsGenTextureCompleted(); }); };
    ASSERT_TRUE(finish());
    // The 80 by 80 map has five chunks each way. Tile {70, 3} lies in column 70 / 16 = 4 and row
    // (79 - 3) / 16 = 4, and the chunk under the given point must come first.
    EXPECT_EQ(terrain.DecideChunkInitOrder(GridToGPos({70, 3})).front()->chunk(), IVec2(4, 4));

    int winterChunks = 0;
    int summerChunks = 0;
    terrain.setSeason(SEASON::WINTER, {}, [&](float, const std::string&) { ++winterChunks; });
    EXPECT_EQ(winterChunks, 0) << "four seasons are off";

    Preference::setGfx4Season(true);
    const Log::Capture log;
    // The second pass starts before a frame has been stepped. The callback runs once for a painted
    // chunk, so the replaced pass stays short of 25 calls and the new one reaches all 25.
    terrain.setSeason(SEASON::WINTER, {}, [&](float, const std::string&) { ++winterChunks; });
    terrain.setSeason(SEASON::SUMMER, {}, [&](float, const std::string&) { ++summerChunks; });
    ASSERT_TRUE(finish());
    EXPECT_LT(winterChunks, 25);
    EXPECT_EQ(summerChunks, 25);
    EXPECT_THAT(log.warnings, testing::Contains("gen texture chunk:0,0"));
    EXPECT_TRUE(log.contains("gen chunk texture time:"));

    terrain.setSeason(SEASON::AUTUMN, {});  // the map is left while this one runs
}

// Only the chunks in view and those beside them keep a picture of their own; one that comes into view has its
// own in the first frame that shows it, one left far behind shows the overview again, and told that memory is
// low the ground keeps its own pictures only in view.
TEST(GroundPictures, AreKeptNearTheViewAndPaintedBeforeTheyShow) {
    World world(160, 160);
    world.addTwoRealms();
    world.start();
    MapScreen screen;
    MapBuilder3D& terrain = *MapBuilder3D::Instance;
    ASSERT_TRUE(screen.app.stepUntil([&] { return terrain.IsGenTextureCompleted(); }));
    const TexturePtr overview = terrain.summary().get<MeshRenderer>()->material->get<TexturePtr>("_MainTex");
    // A chunk without a picture of its own shows the overview's texture, so comparing the two
    // pointers tells them apart.
    const auto own = [&](const ViewMapChunk* chunk) { return chunk->picture() != overview; };
    const auto expectOwnInView = [&](const char* where) {
        int owned = 0;
        for (const ViewMapChunk* chunk : terrain.chunks()) {
            // A chunk out of view may have either picture; one in view must have its own.
            EXPECT_TRUE(own(chunk) || !chunk->IsVisible())
                << where << " " << chunk->chunk().x << "," << chunk->chunk().y;
            owned += own(chunk);
        }
        // The map has 100 chunks, so fewer than half of them may hold a picture at once.
        EXPECT_LT(owned, 50) << where << ": of " << terrain.chunks().size();
    };
    screen.lookAt({80, 80});
    expectOwnInView("the middle");
    const ViewMapChunk& middle = terrain.chunkOf({80, 80});
    ASSERT_TRUE(own(&middle));

    screen.lookAt({8, 150});
    expectOwnInView("a corner");
    EXPECT_FALSE(own(&middle));

    loop().lowMemory.emit();
    for (const ViewMapChunk* chunk : terrain.chunks()) EXPECT_EQ(own(chunk), chunk->IsVisible());
}

// The pictures of the chunks left behind go with them in every style that bakes them: the software driver
// once kept 1 MB for each chunk painted again in the plain style, so that the heap grew at every jump.
TEST(GroundPictures, GoWithTheChunksLeftBehindInEveryBakedStyle) {
#if defined(MERIDOX_COUNTS_HEAP)
    const auto heapInUse = [] {
        // Large blocks are mapped apart from the heap and counted in hblkhd, so uordblks alone
        // could miss whole pictures.
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
    };
    // The style is a preference that outlasts the test; this puts it back on every way out, a
    // failed assertion included.
    const Finally restore([] { Preference::setRenderStyle(0); });
    for (const RENDER_STYLE style : {RENDER_STYLE::NORMAL, RENDER_STYLE::CHINESE_INK_1}) {
        Preference::setRenderStyle(static_cast<int>(style));
        World world(160, 160);
        world.addTwoRealms();
        world.start();
        MapScreen screen(Display::Offscreen);
        MapBuilder3D& terrain = *MapBuilder3D::Instance;
        const auto lookAt = [&](GridXY xy) {
            screen.lookAt(xy);
            ASSERT_TRUE(screen.app.stepUntil([&] { return terrain.IsGenTextureCompleted(); }));
            screen.app.stepFor(0.5f);  // and those beside the view, two a frame
        };
        // Both places are visited before the first count, so that what is allocated once and kept
        // does not pass for growth.
        lookAt({8, 8});
        lookAt({150, 150});
        const double before = heapInUse();
        // Four rounds make eight jumps. At about ten pictures of 1 MB each, keeping them all would
        // add some 80 MB, far over the limit of 4.
        for (int jump = 0; jump < 4; ++jump) {
            lookAt({8, 8});
            lookAt({150, 150});
        }
        // A jump paints some ten chunks of 1 MB each again.
        EXPECT_LT(heapInUse() - before, 4.0) << "style " << static_cast<int>(style);
    }
#else
    GTEST_SKIP() << "the heap is counted with the C library's allocator";
#endif
}

}  // namespace
