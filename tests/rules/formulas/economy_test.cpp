// Income, command points, building, conscripts, travel, and the totals that hold them.
#include <gmock/gmock.h>

#include "base/log.h"
#include "rules/formulas/city_facilities.h"
#include "rules/formulas/command_points.h"
#include "rules/formulas/conscripts.h"
#include "rules/formulas/construction.h"
#include "rules/formulas/income.h"
#include "rules/formulas/totals.h"
#include "rules/formulas/travel.h"
#include "state/map/map_data.h"
#include "state/store/rule_lookups.h"
#include "support/world.h"

namespace {

using namespace CONST;
using namespace DataHelper;
using testing::ElementsAre;
using testing::SizeIs;

// The constructor only lays out the two realms. Each test adds its own buildings, heroes and
// items, calls start(), and after that writes straight to live records such as the city's order or
// the difficulty.
class Economy : public testing::Test {
protected:
    Economy() { world.addTwoRealms(); }

    World world;
};

TEST_F(Economy, FinishedMarketsAndFarmsRaiseIncomeUpToTheirLimit) {
    world.rules().sheshi[SHESHITYPE::SHICHANGL1].maxnr = 1;
    world.editBuilding(1).order(100);
    // The unfinished market comes first on purpose: with maxnr at 1, a count that let it use up
    // the limit would leave no room for a finished one.
    world.addFacility(SHESHITYPE::SHICHANGL1, {1, 15}, 1).unfinished();
    world.addFacility(SHESHITYPE::SHICHANGL1, {2, 15}, 1);
    world.addFacility(SHESHITYPE::SHICHANGL1, {3, 15}, 1);
    world.addFacility(SHESHITYPE::NONGCHANGL1, {8, 15}, 1);
    world.addFacility(SHESHITYPE::GUCANG, {8, 16}, 1);
    world.addFacility(SHESHITYPE::NONGCHANGL1, {8, 18}, 1);
    world.start();
    // The 1100 gold is the 1000 that this city yields at order 100, as in the totals test below,
    // plus 100 for one market; the second finished market is past maxnr.
    EXPECT_EQ(calcGoldFoodIncome(world.city(1)), (GoldFood{1100, 7500}));
    // At order 30 both yields are halved: 1100 to 550 and 7500 to 3750.
    world.city(1).zhian = 30;
    EXPECT_EQ(calcGoldFoodIncome(world.city(1)), (GoldFood{550, 3750}));

    const std::vector<int> types{SHESHITYPE::SHICHANGL1, SHESHITYPE::GUCANG};
    EXPECT_EQ(getNeizhengSheshiCount(world.city(1), types, QUERY_SHESHI_COMPLETE::BUILDING), 1);
    EXPECT_EQ(getNeizhengSheshiFreeCount(world.city(1), types), 3);
    EXPECT_THAT(getNeizhengXYList(world.city(1), PlotFilter::Unused), SizeIs(6));
}

// The plot list is read from the tiles' flags, so a plot without the flag means the two have come apart.
TEST_F(Economy, APlotThatLostItsFlagIsReportedAndStillListed) {
    world.start();
    const std::vector<GridXY> plots = getNeizhengXYList(world.city(1), PlotFilter::All);
    ASSERT_FALSE(plots.empty());
    MapData::getTile(plots.front())->dev = false;

    // The capture opens after start(), so its list holds just what this one call logs, and
    // ElementsAre demands exactly one message.
    const Log::Capture log;
    EXPECT_EQ(getNeizhengXYList(world.city(1), PlotFilter::All), plots);
    EXPECT_THAT(log.errors, ElementsAre("tile.dev err"));
}

TEST_F(Economy, TheHardLevelFavoursTheComputer) {
    world.start();
    world.setting().diff = STORYDIFF::DIFF_3;
    // City 1 yields 800 at its starting order, so the player gets three quarters of it, while city
    // 2 belongs to the computer.
    EXPECT_EQ(calcGoldFoodIncome(world.city(1)).gold, 600);
    EXPECT_EQ(calcGoldFoodIncome(world.city(2)).gold, 1000);
    EXPECT_EQ(calcMpAdd(world.legion(1)), 30);  // 70 / 6 + 17 + two officers
    EXPECT_EQ(calcMpAdd(world.legion(2)), 65);  // 20 + 30 x 1.5
}

TEST_F(Economy, BanditsRobOnlyThePlayer) {
    // Both dens have owner 0, so they belong to neither realm; the same kind of den takes all of
    // city 1's gold and leaves city 2 earning.
    world.addFacility(SHESHITYPE::GENJUDI_ZEI, {2, 2}, 0);
    world.addFacility(SHESHITYPE::GENJUDI_ZEI, {28, 2}, 0);
    world.start();
    world.city(2).zaihai = ZAIHAI::FENGSHOU;
    EXPECT_EQ(calcActGoldIncome(world.city(1)), 0);
    EXPECT_EQ(calcActGoldIncome(world.city(2)), 880);
    EXPECT_EQ(calcActFoodIncome(world.city(2)), 6600);
}

TEST_F(Economy, TotalsFollowDirtyForcesAndOutpostsEarnOnlyBesideTheirOwnCity) {
    world.addHarbour(11, {10, 2}, 1).stock(WEAPON::JI, 300);
    world.addGate(12, {20, 2}, 1);
    // Hero 5 sits in building 2 as a prisoner but is still counted among the heroes of force 1
    // below.
    world.addHero(5, 2).captiveFrom(1);
    world.start();
    const DataGroup& force = world.force(1);
    // Only one of the two outposts earns, a fifth of what the city yields: 800 / 5 = 160, and 1000
    // / 5 = 200 once order is 100.
    EXPECT_EQ(force.s_goldin, 800 + 160);
    EXPECT_EQ(force.s_goldout, 5);  // the master draws no pay
    EXPECT_EQ(force.s_foodout, 3 * 250);
    EXPECT_EQ(world.legion(1).s_wp.at(WEAPON::JI), 300);
    EXPECT_EQ(force.heros, world.heroes({1, 2, 5}));

    world.city(1).zhian = 100;
    // Without the dirty mark the totals are not worked out again, so the old 800 stands although
    // order has changed.
    updateMetadata();
    EXPECT_EQ(world.city(1).goldincome, 800);
    world.force(1).dirty = true;
    updateMetadata();
    EXPECT_EQ(force.s_goldin, 1000 + 200);
    // A second update must rebuild the list, not append to it; the harbour and the gate are no
    // cities and stay out.
    EXPECT_THAT(force.citys, ElementsAre(&world.city(1)));
}

TEST_F(Economy, CommandPointsGrowWithCitiesAdviserAndTheBestItem) {
    world.editHero(1).mei(90);
    world.editHero(2).zhi(50).adviser();
    world.addCity(3, {14, 2}, 1);
    world.addItem(1).gives(ITEMATTR::TURN_ADD_MP, 4).heldBy(1);
    world.addItem(2).gives(ITEMATTR::TURN_ADD_MP, 6).heldBy(2);
    world.start();
    // The 15 is mei 90 / 6, the 10 comes with the second city and the 2 from two officers. 44 x
    // 0.95 = 41.8, and with 6 the fraction is dropped. The items do not add up: the 6 counts and
    // the 4 is ignored.
    EXPECT_EQ(calcMpAdd(world.legion(1)), 47);  // (15 + 17 + 10 + 2) x 0.95 + 6
}

TEST_F(Economy, TheWeakestBuilderSetsThePaceButTheGovernorLeadsRepairs) {
    world.editHero(1).zheng(90);
    world.editHero(2).zheng(30);
    world.addHero(5, 1).zheng(60);
    world.addHero(6, 1).zheng(41);
    world.start();
    EXPECT_EQ(calcSheshiBuildSpeed(world.heroes({1, 2, 5})), 120);
    EXPECT_EQ(calcSheshiBuildSpeed(world.heroes({3})), 105 + 2 + 2);
    // 500 / 120 is 4.17, and a started turn counts as a whole one.
    EXPECT_EQ(calcSheshiBuildXuns({.hp = 500}, world.heroes({1, 2, 5})), 5);
    EXPECT_EQ(calcSheshiBuildXuns({.hp = 2000}, world.heroes({2})), 9);

    EXPECT_EQ(calcBuildingHpRecovery(world.city(1)), 140);
    world.force(1).techs = {TECHID::PEIXUNGONGBING};
    // The technique multiplies the repair by 2.5: 140 x 2.5 = 350.
    EXPECT_EQ(calcBuildingHpRecovery(world.city(1)), 350);
}

TEST_F(Economy, AFortNeedsFirmFreeGroundAwayFromOthers) {
    world.paint(TERRAIN::SEN, {14, 15});
    world.addFacility(SHESHITYPE::ZHEN, {14, 2}, 2);
    world.addArmy(1, {14, 16}, {2});
    world.start();
    world.tile({14, 17}).fired = 1;
    const SheshiInfo& fort = *Datacenter::getSheshiInfo(SHESHITYPE::ZHEN);
    const SheshiInfo& castle = *Datacenter::getSheshiInfo(SHESHITYPE::CHENGZHAI);
    // Each row fails for its own reason: another fort stands on 2, 4 is too close to it, 15 is
    // forest, 16 holds an army and 17 is burning.
    for (const int row : {2, 4, 15, 16, 17}) EXPECT_FALSE(isSheshiCanBuildAt(fort, {14, row})) << row;
    EXPECT_TRUE(isSheshiCanBuildAt(fort, {14, 5}));
    // The castle needs more room than the fort: four rows from the fort at row 2 are too few and
    // five are enough, where the fort itself could stand three rows away.
    EXPECT_FALSE(isSheshiCanBuildAt(castle, {14, 6}));
    EXPECT_TRUE(isSheshiCanBuildAt(castle, {14, 7}));
}

TEST_F(Economy, ConscriptsComeOnlyToAFedCity) {
    world.addFacility(SHESHITYPE::BINGSHEL1, {5, 11}, 1);
    world.start();
    EXPECT_EQ(calcBingyiMax(world.city(1)), 2400);  // ten turns of 2 x 80 x (70 + 70 + 10) / 100
    // The 2400 above is 240 a turn; without food the growth is nothing at all, not merely less.
    world.city(1).food = 0;
    EXPECT_EQ(calcBingyiAddPerXun(world.city(1)), 0);
}

TEST_F(Economy, TravelTakesATurnForEachCity) {
    world.addCity(3, {14, 15}).borders({1, 2});
    // City 4 is given no borders, so no road leads to it, and 36 is the answer for a place that
    // cannot be reached.
    world.addCity(4, {27, 16});
    world.addHarbour(11, {2, 2});
    world.start();
    EXPECT_EQ(calcMoveXuns(world.city(1), world.city(1)), 0);
    EXPECT_EQ(calcMoveXuns(world.city(1), world.building(11)), 1);
    EXPECT_EQ(calcMoveXuns(world.building(11), world.city(2)), 2);
    EXPECT_EQ(calcMoveXuns(world.city(1), world.city(4)), 36);
}

}  // namespace
