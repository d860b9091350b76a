// Draws the map, which also proves that every shader compiles.
#include <algorithm>

#include <gtest/gtest.h>

#include "base/log.h"
#include "base/preference.h"
#include "map3d/camera/camera3d.h"
#include "map3d/camera/post_effects.h"
#include "map3d/terrain/map_builder.h"
#include "rules/field/fog.h"
#include "state/map/map_data.h"
#include "support/screen/map_screen.h"
#include "support/world.h"

using namespace engine;

namespace {

// The middle of the rectangle of water painted below, from (17, 12) to (21, 18); the meadow lies
// four tiles outside its edge.
constexpr GridXY kLake{19, 15};
constexpr GridXY kMeadow{13, 15};

struct MapPicture : testing::TestWithParam<int> {
    // Lets the map run for a moment so that a change just made reaches the picture, then reads the
    // one pixel at the tile.
    Color colorAt(MapScreen& screen, GridXY xy) {
        screen.app.stepFor(0.2f);
        const IVec2 pixel = screen.pixelOf(xy);
        return toColor(screen.app.capture().pixel(pixel.x, pixel.y));
    }

    World world{32, 32};
};

TEST_P(MapPicture, ShowsWaterMarksAndFogOnTheirTiles) {
    Preference::setRenderStyle(GetParam());
    Preference::setGfxMapDetail(0);
    Preference::setGfxWaterEnable(true);
    world.addTwoRealms();
    world.addHero(5, 1);
    world.addArmy(1, {12, 12}, {5});
    world.paint(CONST::TERRAIN::HE, {17, 12}, {21, 18});
    world.start();
    // Counted before the screen is created, so that errors logged while it is set up are caught as
    // well.
    const int errors = Log::errorCount();
    MapScreen screen(Display::Offscreen);

    const auto blueness = [&](GridXY xy) {
        const Color color = colorAt(screen, xy);
        return color.b - color.r;
    };
    EXPECT_GT(blueness(kLake), 0.08f);
    EXPECT_LT(blueness(kMeadow), 0.f);

    screen.view().showIndicator(std::array{kMeadow}, INDICATORTYPE::MOVE_RANGE, 0);
    EXPECT_GT(blueness(kMeadow), 0.05f);
    // The next tile must keep its own colour, so the mark may not spill over.
    EXPECT_LT(blueness({13, 16}), 0.f);
    screen.view().closeIndicator();

    // Measured after the indicator is closed, so the fog is compared with the bare meadow.
    const float clear = colorAt(screen, kMeadow).g;
    world.setting().mapfog = true;
    LogicHelper::resetGlobalFog(true);
    EXPECT_LT(colorAt(screen, kMeadow).g, clear - 0.1f);
    LogicHelper::resetGlobalFog(false);

    screen.lookAt(kLake, 0.6f);
    EXPECT_GT(blueness(kLake), 0.08f);
    Camera3D::Instance->cam().node().add<ChineseInkPostEffect>();
    EXPECT_GT(blueness(kLake), 0.05f);
    EXPECT_EQ(Log::errorCount(), errors);
}

INSTANTIATE_TEST_SUITE_P(RenderStyles, MapPicture, testing::Values(0, 1, 2));

// A chunk that no fog lies over or beside reads none, and shows what it would if it did: so does the one
// beside the fog, over which the fog's edge fades.
TEST(FogPicture, AChunkAwayFromTheFogReadsNoneAndLooksTheSame) {
    World world{48, 36};
    world.start();
    world.setting().mapfog = true;
    MapScreen screen(Display::Offscreen);
    screen.lookAt({16, 18});
    // Both pictures must be taken with the terrain textures finished, or they could differ for
    // reasons other than fog.
    screen.app.stepUntil([] { return MapBuilder3D::Instance->IsGenTextureCompleted(); });
    LogicHelper::resetGlobalFog(false);
    std::vector<GridXY> fogged;
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 36; ++y) fogged.push_back({x, y});
    }
    // The tiles are written directly, so the view has to be told which ones changed.
    for (const GridXY xy : fogged) MapData::getTile(xy)->fow = 1;
    screen.view().fogChanged(fogged);

    const std::span<ViewMapChunk* const> chunks = MapBuilder3D::Instance->chunks();
    for (const ViewMapChunk* chunk : chunks)
        EXPECT_EQ(chunk->fogNear(), chunk->chunk().x < 2) << chunk->chunk().x << " " << chunk->chunk().y;
    const Image picture = screen.app.capture();
    // Makes every chunk read the fog, even those away from it; the picture must stay the same to
    // the byte.
    for (ViewMapChunk* chunk : chunks) chunk->setFogNear(true);
    EXPECT_TRUE(std::ranges::equal(picture.bytes(), screen.app.capture().bytes()));

    for (const GridXY xy : fogged) MapData::getTile(xy)->fow = 0;
    // This must also take back the flag that was forced on above.
    screen.view().fogChanged(fogged);
    EXPECT_TRUE(std::ranges::none_of(chunks, &ViewMapChunk::fogNear));
}

// On a still screen, a new picture of the ripples on a river that runs across the screen is drawn again about
// the river alone, not in the rectangle around it, and shows what a frame drawn whole would, pixel for pixel.
TEST(StillWater, ANewPictureOfTheRipplesIsDrawnAgainOnlyAboutTheWater) {
    Preference::setGfxWaterEnable(true);
    World world{32, 32};
    std::vector<GridXY> river;
    for (int x = 4; x < 28; ++x) {
        // Two tiles wide, the river moves one row on for every two columns, from rows 8 and 9 at x
        // = 4 to rows 19 and 20 at x = 27. Running aslant, it fills little of the rectangle around
        // it.
        for (int y = 6 + x / 2; y <= 7 + x / 2; ++y) river.push_back({x, y});
        world.paint(CONST::TERRAIN::HE, {x, 6 + x / 2}, {x, 7 + x / 2});
    }
    world.start();
    MapScreen screen(Display::Offscreen);
    screen.lookAt({16, 15});
    screen.app.stepUntil([] { return MapBuilder3D::Instance->IsGenTextureCompleted(); });
    screen.app.stepFor(1.f);
    for (int frame = 0; frame < 3; ++frame) screen.app.draw();

    const float tile = screen.pixelOf({17, 15}).x - screen.pixelOf({16, 15}).x;
    // A part may reach 2.5 tiles beyond the river; half its diagonal is added because the distance
    // is taken from its centre.
    const auto nearTheRiver = [&](const Rect& part) {
        return std::ranges::any_of(river, [&](GridXY xy) {
            return glm::distance(part.center(), screen.pixelOf(xy)) <
                   2.5f * tile + glm::length(part.size()) / 2;
        });
    };
    int drawn = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const long before = screen.app.framesDrawnInPart();
        screen.app.step();
        screen.app.draw();
        if (screen.app.framesDrawnInPart() == before) continue;
        ++drawn;
        const std::vector<Rect>& parts = screen.app.lastPartsDrawn();
        float area = 0.f;
        for (const Rect& part : parts) {
            EXPECT_TRUE(nearTheRiver(part)) << part.x << " " << part.y << ", frame " << frame;
            area += part.width * part.height;
        }
        const Rect around = *screen.app.lastPartDrawn();
        // The parts together must cover less than two fifths of the one rectangle that encloses
        // them.
        EXPECT_LT(area, 0.4f * around.width * around.height) << "frame " << frame;
        // Taken before the capture, which draws the frame whole.
        const Image shown = screen.app.shown();
        const Image whole = screen.app.capture();
        EXPECT_TRUE(std::ranges::equal(shown.bytes(), whole.bytes())) << "frame " << frame;
    }
    // Frames not drawn in part are skipped above, so without this the test could pass having
    // compared nothing.
    EXPECT_GE(drawn, 4);
}

}  // namespace
