/*
 * Tests development tools that need little or no game around them: the terrain grid, a scene of
 * worker threads, and the shrinking and compressing of pictures. Most are called directly on small
 * inputs whose results can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "devtools/capture_tools.h"
#include "devtools/dev_scenes.h"
#include "devtools/terrain_manager.h"
#include "engine/app/app.h"
#include "engine/scene/node.h"

using engine::Image;

namespace {

TEST(TerrainManager, BuildsAFlatGridWithoutAHeightMap) {
    const Log::Capture log;
    const engine::NodePtr node = engine::Node::create("terrain");
    TerrainManager& terrain = node->add<TerrainManager>();
    // 200 cells a side need 201 points: 201 * 201 = 40401. Each cell has two triangles of three
    // indices: 200 * 200 * 6 = 240000.
    EXPECT_EQ(terrain.vertives.size(), 40401u);
    EXPECT_EQ(terrain.uvs.size(), 40401u);
    EXPECT_EQ(terrain.triangles.size(), 240000u);
    EXPECT_TRUE(std::ranges::all_of(terrain.vertives, [](engine::Vec3 point) { return point.y == 0; }));
    EXPECT_TRUE(log.contains("No heightMap!!!"));
    EXPECT_FLOAT_EQ(terrain.vertives.back().x, 4096);
}

TEST(TerrainManager, ReadsTheLastPixelOfTheMapAtItsFarEdges) {
    const engine::NodePtr node = engine::Node::create("terrain");
    TerrainManager& terrain = node->add<TerrainManager>();
    Image map(2, 2);
    map.fill({0, 0, 0, 255});
    map.setPixel(1, 0, {255, 255, 255, 255});
    map.setPixel(1, 1, {255, 255, 255, 255});
    terrain.heightMap = map;
    // A point reads the pixel at u times the map's width, so 0.25 gives 0 and 0.5 gives 1; u = 1
    // would give 2, past the end, and takes the last pixel instead. Black lies at 0 and white at
    // the whole range, 10 - (-10) = 20.
    terrain.SetTerrain(4, 4, 4, 4, -10, 10);  // points at u = 0, 0.25, 0.5, 0.75 and 1

    EXPECT_THAT(std::vector<float>({terrain.vertives[0].y, terrain.vertives[1].y, terrain.vertives[2].y,
                                    terrain.vertives[4].y}),
                testing::ElementsAre(0, 0, 20, 20));
    // The triangles of the first cell.
    EXPECT_THAT(std::vector(terrain.triangles.begin(), terrain.triangles.begin() + 6),
                testing::ElementsAre(0, 6, 1, 0, 5, 6));
}

TEST(WorkerThreads, LeavingTheSceneCutsTheWorkShortAndEndsItsThreads) {
    const engine::App app({.display = engine::Display::None});
    const Log::Capture log;
    {
        // The inner block ends the scene before the log is judged. Its destructor has to wake and
        // join the threads, each of which may be in the middle of an hour's wait.
        testMultiThreading scene;
        scene.itemTime = std::chrono::hours(1);  // were the threads not woken, this would never end
        scene.start();
    }
    EXPECT_THAT(log.infos, testing::IsEmpty());
}

TEST(ResizeOnTheProcessor, TakesTheMeanOfEachSquare) {
    Image picture(4, 2);
    picture.fill({0, 0, 0, 255});
    picture.setPixel(0, 0, {200, 100, 40, 255});
    picture.setPixel(1, 1, {200, 100, 40, 255});
    const Image half = RTCameraHelper::ResizeByComputeShader(picture, 2);
    ASSERT_EQ(half.width(), 2);
    ASSERT_EQ(half.height(), 1);
    // Two of the four pixels in the left square are coloured: (200 + 200 + 0 + 0) / 4 = 100. The
    // right square is black throughout.
    EXPECT_EQ(half.pixel(0, 0).r, 100);
    EXPECT_EQ(half.pixel(0, 0).g, 50);
    EXPECT_EQ(half.pixel(1, 0).r, 0);
}

TEST(CompressOnTheProcessor, GivesAnEtcTextureOfTheFirst512Pixels) {
    engine::App app({.display = engine::Display::Offscreen});
    // Larger than 512 on both sides, so the result shows the limit at work.
    Image picture(600, 520);
    picture.fill({90, 140, 60, 255});
    const engine::TexturePtr texture = testgpucompress::compress(picture);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->image().format(), engine::PixelFormat::ETC_RGB4);
}

}  // namespace
