// The writes that keep records, tiles and the view in step.
#include <gmock/gmock.h>

#include "base/log.h"
#include "rules/field/armies.h"
#include "rules/field/facilities.h"
#include "rules/field/fires.h"
#include "rules/field/fog.h"
#include "setup/lifecycle/armies.h"
#include "support/world.h"

namespace {

using namespace CONST;
using namespace LogicHelper;

// The army is set up before the world starts. Tests add their own terrain or buildings first and
// then call start() themselves.
class Field : public testing::Test {
protected:
    Field() {
        world.addTwoRealms();
        world.addArmy(1, {12, 4}, {2}).weapon(WEAPON::QIANG);
    }

    World world;
};

// The last step, {12, 5} to {13, 5}, sets the direction, and the river swaps the spears for ZOUKE.
// The old tile has to be released as the new one is taken.
TEST_F(Field, AMarchOntoTheRiverEndsInBoatsAndSurvivesASave) {
    world.paint(TERRAIN::HE, {13, 5});
    world.start();
    EXPECT_EQ(world.army(1).weapon, WEAPON::QIANG);
    marchArmy(world.army(1), std::vector<GridXY>{{12, 5}, {13, 5}});
    // The same checks run on the live world and again after loading. The army is looked up anew
    // each time, since a reference from before the reload could be stale.
    for (const bool reload : {false, true}) {
        if (reload) world.saveAndReload();
        EXPECT_EQ(world.army(1).cxy, (GridXY{13, 5}));
        EXPECT_EQ(world.army(1).dir, MAP_DIR::RIGHT_DOWN);
        EXPECT_EQ(world.army(1).weapon, WEAPON::ZOUKE);
        EXPECT_EQ(world.tile({12, 4}).armyid, 0);
        EXPECT_EQ(world.tile({13, 5}).armyid, 1);
    }
}

// Army 1 is moved onto the tile from which the fresh army sets out. Leaving may clear a tile's
// mark only if it is the army's own, or army 1 would vanish from the map.
TEST_F(Field, ANewArmyLeavingATakenTileDoesNotClearItsMark) {
    world.start();
    setArmyPos(world.army(1), {5, 8});
    DataArmy& fresh = Datacenter::newDataArmy(world.city(1), world.heroes({1}));
    addArmy(fresh);
    setArmyPos(fresh, {5, 6});
    EXPECT_EQ(world.tile({5, 8}).armyid, 1);
    EXPECT_EQ(world.tile({5, 6}).armyid, 2);
}

// Callers may still hold a reference to an army that fell. Writing through it must change neither
// a tile nor send anything to the view.
TEST_F(Field, AFallenArmyNeitherTakesATileNorReachesTheView) {
    world.start();
    DataArmy& army = world.army(1);
    delArmy(army);
    Datacenter::removeDataArmy(army);
    setArmyPos(army, {12, 5});
    setArmyActed(army, true);
    EXPECT_EQ(world.tile({12, 4}).armyid, 0);
    EXPECT_EQ(world.tile({12, 5}).armyid, 0);
    EXPECT_EQ(ports::transcript().count("armyChanged"), 0);
}

// Adding stops at 7, although 4 + 5 is 9, and lights the fire once. setFire is not bound by that
// cap and stores 12, but turns -3 into 0. Lowering a tile that is already out still reports
// putOutFire, hence the count of 2.
TEST_F(Field, FireIsLitOnceCappedSavedAndPutOutWheneverItIsLoweredToNothing) {
    world.start();
    addFire({2, 3}, 4);
    addFire({2, 3}, 5);
    EXPECT_EQ(world.tile({2, 3}).fired, 7);
    EXPECT_EQ(ports::transcript().count("lightFire"), 1);

    subFire({2, 3}, 2);
    world.saveAndReload();
    EXPECT_EQ(world.tile({2, 3}).fired, 5);

    setFire({2, 3}, 12);
    EXPECT_EQ(world.tile({2, 3}).fired, 12);
    setFire({2, 3}, -3);
    EXPECT_EQ(ports::transcript().count("putOutFire"), 1);
    subFire({2, 3}, 1);
    EXPECT_EQ(world.game().map.getFire(2, 3), 0);
    EXPECT_EQ(ports::transcript().count("putOutFire"), 2);
}

// Tile {5, 9} is entry 1 of the city's seven; 2 + 2 stops at 3. {0, 0} is not part of the city and
// must change no entry. Taking 5 from 3 ends at 0, not below.
TEST_F(Field, EachTileOfACityBurnsByItselfUpToLevelThree) {
    world.start();
    DataSheshi& city = world.facility(1);
    addSheshiFire(city, {5, 9}, 2);
    addSheshiFire(city, {5, 9}, 2);
    addSheshiFire(city, {0, 0}, 2);
    EXPECT_THAT(city.state, testing::ElementsAre(0, 3, 0, 0, 0, 0, 0));
    subSheshiFire(city, {5, 9}, 5);
    EXPECT_FALSE(city.isFired());
}

// The bonus is a counter on the neighbouring tile, so a second completion that was not ignored
// would make it 2.
TEST_F(Field, FinishingAGranaryTwiceHelpsItsNeighboursOnce) {
    world.addFacility(SHESHITYPE::GUCANG, {5, 12}, 1).unfinished();
    world.start();
    setSheshiComp(world.facility(1000));
    setSheshiComp(world.facility(1000));
    EXPECT_TRUE(world.facility(1000).comp);
    EXPECT_EQ(world.tile({5, 13}).buf_gucang, 1);
}

// The army at {12, 4} sees 6 tiles along its row: 18 is clear and 19 is fogged.
TEST_F(Field, FogLiftsOverOwnLandAroundArmiesAndOverTheLandOfFriendlyAllies) {
    world.start();
    refreshGroupFog(world.force(1));
    EXPECT_EQ(world.tile({29, 0}).fow, 0);  // the option is off

    world.setting().mapfog = true;
    world.relation(1, 2).state = RELATIONSTATE::ALLIED;
    // Captures the warning that a refresh logs; it is checked before the second refresh can add
    // another.
    const Log::Capture log;
    refreshGroupFog(world.force(1));
    EXPECT_THAT(log.warnings, testing::ElementsAre("refresh fog:"));
    EXPECT_EQ(world.tile({0, 19}).fow, 0);
    EXPECT_EQ(world.tile({18, 4}).fow, 0);
    EXPECT_EQ(world.tile({19, 4}).fow, 1);

    // The alliance alone is not the whole condition. At a relation of 60 the ally's land opens,
    // here {29, 0}, far beyond the army's sight.
    world.relation(1, 2).relation = 60;
    refreshGroupFog(world.force(1));
    EXPECT_EQ(world.tile({29, 0}).fow, 0);
}

}  // namespace
