// What scripts change of the look of armies and facilities on the 3D map.
#include "map3d/view/army_view.h"
#include "map3d/view/figures.h"
#include "map3d/view/sheshi_view.h"
#include "script/host/proxies/records_world.h"
#include "support/screen/map_screen.h"

namespace {

// The constructor works in a fixed order: the facility has to be in the records before open(), and
// the screen is built over the opened game. The destructor drops the screen first, while the world
// it shows still stands in the base class.
class Views : public RecordsTest {
protected:
    Views() {
        world.addFacility(CONST::SHESHITYPE::ZHEN, {10, 12}, 1);
        open();
        screen = std::make_unique<MapScreen>();
        run("var a = Story.GetArmy(1);");
    }
    ~Views() override { screen.reset(); }

    ViewArmy3D& armyView() const { return *screen->view().viewOf(world.army(1)); }

    std::unique_ptr<MapScreen> screen;
};

TEST_F(Views, FiguresAreCountedAndScaledByWholeNumbers) {
    // 1.5 is stored as 2, where cutting off the fraction would give 1.
    EXPECT_EQ(run("a.unit_count = 3; a.unit_scale = 1.5; [a.unit_count, a.unit_scale];"), "[3, 2]");
    EXPECT_EQ(armyView().UnitCount(), 3);
    EXPECT_EQ(armyView().UnitScale(), 2.f);
    // A count of 0 is ignored without an error, so the 3 written above stays.
    EXPECT_EQ(run("a.unit_count = 0; a.unit_count;"), "3");
}

TEST_F(Views, AnArmyIsDressedInItsPicturesOnce) {
    // Only the last of the six lists holds two pictures, so the size of 2 below proves that it is
    // the one that went to RIGHT_UP.
    const char* frames =
        "a.frames = [['res:1'], ['res:1'], ['res:1'], ['res:1'], ['res:1'], ['res:2', 'res:3']];";
    EXPECT_EQ(run(std::string(frames) + " 1;"), "1");
    ASSERT_NE(armyView().figures(), nullptr);
    EXPECT_EQ(armyView().figures()->m_custom_frames.at(CONST::MAP_DIR::RIGHT_UP).size(), 2u);
    EXPECT_THAT(run(frames), testing::StartsWith("error:"));
}

TEST_F(Views, AFacilityTurnsToItsAngle) {
    EXPECT_EQ(run("var camp = Story.GetFacility(1000); camp.angle = 90; camp.angle;"), "90");
    EXPECT_EQ(screen->view().viewOf(world.facility(1000))->node().rotation().y, 90.f);
}

}  // namespace
