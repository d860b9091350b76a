// What the passing turns do to stores, cities and the map.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/numeric.h"
#include "base/random.h"
#include "ports/windowless/transcript.h"
#include "rules/field/fires.h"
#include "support/world.h"
#include "turn/world/agreements.h"
#include "turn/world/cities.h"
#include "turn/world/economy.h"
#include "turn/world/facilities.h"
#include "turn/world/hazards.h"

namespace {

using namespace TurnLoop;
using CONST::SKILLID;
using CONST::TERRAIN;
using CONST::ZAIHAI;
using testing::ElementsAre;

TEST(Economy, SkillsChangeWhenAndHowMuchIsCollected) {
    struct Case {
        SKILLID skill;
        int gold;  // over a month of three turns
        int food;  // over a season of three months
    };
    for (const Case c : {Case{SKILLID::TAPO, 800, 4000}, Case{SKILLID::FUHAO, 1200, 4000},
                         Case{SKILLID::ZHENGSHUI, 3 * 400, 4000}, Case{SKILLID::MIDAO, 800, 6000},
                         Case{SKILLID::ZHENGSHOU, 800, 3 * 2000}}) {
        World world;
        world.addTwoRealms();
        world.editHero(2).skill(c.skill);
        world.start();
        world.run([] {
            doGoldIncome();
            doFoodIncomeSeason();
            for (int i = 0; i < 3; ++i) {
                doGoldIncomeXun();
                doFoodIncomeMonth();
            }
        });
        EXPECT_EQ(world.city(1).gold - 5000, c.gold) << toInt(c.skill);
        EXPECT_EQ(world.city(1).food - 50000, c.food) << toInt(c.skill);
    }
}

TEST(Cities, AStormLastsASeasonAndAHarvestLonger) {
    World world;
    world.addTwoRealms();
    world.addCity(3, {14, 3}, 2);
    world.addCity(4, {14, 14});
    world.start();
    Rng::rules().forceNext({0, 0, 0, /* city 2 */ 0, 0.6f, 0, /* city 3 */ 0, 0.6f, 0});
    world.run(updateCityStatus);
    EXPECT_EQ(world.city(2).zaihai, ZAIHAI::JUFENG);
    EXPECT_EQ(world.city(4).zaihai, ZAIHAI::NONE);
    EXPECT_THAT(ports::transcript().texts("msgbox"), ElementsAre("MSG.ZAIHAI_REPORT", "MSG.ZAIHAI_REPORT_S"));

    Rng::rules().forceAll(1);
    world.run(updateCityStatus);
    EXPECT_EQ(world.city(1).zaihai, ZAIHAI::FENGSHOU);
    EXPECT_EQ(world.city(1).status_remain, 11);
    EXPECT_EQ(world.city(2).zaihai, ZAIHAI::HOLD);
}

}  // namespace
