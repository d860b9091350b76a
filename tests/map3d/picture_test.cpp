// Draws the map, which also proves that every shader compiles.
#include <gtest/gtest.h>

#include "base/log.h"
#include "base/preference.h"
#include "map3d/camera/camera3d.h"
#include "map3d/camera/post_effects.h"
#include "map3d/terrain/map_builder.h"
#include "rules/field/fog.h"
#include "support/screen/map_screen.h"
#include "support/world.h"

using namespace engine;

namespace {

constexpr GridXY kLake{19, 15};
constexpr GridXY kMeadow{13, 15};

struct MapPicture : testing::TestWithParam<int> {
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
    EXPECT_LT(blueness({13, 16}), 0.f);
    screen.view().closeIndicator();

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

}  // namespace
