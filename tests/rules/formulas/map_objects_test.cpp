/*
 * Checks how map objects are filtered by side and kind, seen from the force that asks. One test
 * asks for each side in turn as relations change, the other reads tiles where an army stands on a
 * city.
 */
#include "rules/formulas/map_objects.h"

#include <gmock/gmock.h>

#include "rules/field/armies.h"
#include "setup/lifecycle/forces.h"
#include "support/world.h"

namespace {

using namespace GET_OBJ_OPTION;
using testing::ElementsAre;

TEST(MapObjects, EachObjectIsOnExactlyOneSide) {
    World world;
    world.addTwoRealms();
    world.addArmy(1, {12, 4}, {4});
    world.addFacility(CONST::SHESHITYPE::TULEI, {12, 8}, 0);
    world.start();
    const auto sidesOf = [](MapObject object, int asker) {
        int sides = 0;
        for (const int side : {MYSIDE, ALLIES, ENEMY, STOPWAR, EMPTY}) {
            // Each match adds its bit, so equality with one constant below proves that no other
            // side matched.
            if (DataHelper::checkOptions(object, asker, side | ARMY | SHESHI)) sides |= side;
        }
        return sides;
    };
    DataArmy* army = &world.army(1);
    EXPECT_EQ(sidesOf(&world.facility(1000), 1), EMPTY);
    EXPECT_EQ(sidesOf(army, 2), MYSIDE);
    EXPECT_EQ(sidesOf(army, 1), ENEMY);
    EXPECT_FALSE(DataHelper::checkOptions(army, 1, ENEMY | SHESHI));

    world.force(2).allyGroup = &Datacenter::addAllyGroup(world.force(1), {}, nullptr);
    EXPECT_EQ(sidesOf(army, 1), ALLIES);
    // The alliance is still in place, so the truce goes before it.
    world.relation(1, 2).state = CONST::RELATIONSTATE::STOPWAR;
    EXPECT_EQ(sidesOf(army, 1), STOPWAR);
}

TEST(MapObjects, AnArmyHidesItsCityAndPaddingKeepsListsAligned) {
    World world;
    world.addTwoRealms();
    world.addArmy(1, {12, 4}, {2});
    world.start();
    // The army now covers one of the city's tiles.
    LogicHelper::setArmyPos(world.army(1), {5, 8});
    const std::vector<GridXY> tiles{{5, 8}, {5, 9}, {5, 7}, {0, 0}};
    const MapObject city = &world.facility(1);
    const MapObject none;
    EXPECT_THAT(DataHelper::getObjInXyList(tiles, 1, MYSIDE | SHESHI), ElementsAre(city, city));
    // PAD keeps one entry per tile: the army's tile fails the filter, {5, 9} gives the city, {5,
    // 7} would repeat it, and {0, 0} is empty.
    EXPECT_THAT(DataHelper::getObjInXyList(tiles, 1, MYSIDE | SHESHI | ONCE | PAD),
                ElementsAre(none, city, none, none));
    EXPECT_THAT(DataHelper::getObjXyInRangeCross({5, 5}, 2, 2, 1, ENEMY | SHESHI), ElementsAre(GridXY{5, 7}));
}

}  // namespace
