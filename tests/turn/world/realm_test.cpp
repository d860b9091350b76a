// What the passing turns do to stores, cities and the map.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/graph/ai_map.h"
#include "ai/turn.h"
#include "base/numeric.h"
#include "base/random.h"
#include "ports/windowless/transcript.h"
#include "rules/field/fires.h"
#include "support/world.h"
#include "turn/world/agreements.h"
#include "turn/world/aid.h"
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
    // TAPO is the plain case, with 800 gold a month and 4000 food a season. FUHAO and MIDAO raise
    // one of these by half, to 1200 and 6000. ZHENGSHUI brings 400 gold each turn, so 3 * 400 a
    // month, and ZHENGSHOU 2000 food each month, so 3 * 2000 a season.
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
            // The three passes stand for the turns of a month in the gold and for the months of a
            // season in the food, so one run covers both periods.
            for (int i = 0; i < 3; ++i) {
                doGoldIncomeXun();
                doFoodIncomeMonth();
            }
        });
        EXPECT_EQ(world.city(1).gold - 5000, c.gold) << toInt(c.skill);
        EXPECT_EQ(world.city(1).food - 50000, c.food) << toInt(c.skill);
    }
}

TEST(Economy, HungerCostsOrderSoldiersMoraleAndWholeArmies) {
    World world;
    world.addTwoRealms();
    // City 1 is one short of the 250 it needs, so it loses a point of order, 80 to 79, and one
    // soldier in a hundred, 10000 to 9900. City 2 ends with empty stores and no loss.
    world.editBuilding(1).food(249);
    world.editBuilding(2).food(250);  // just enough for 10000
    for (const int id : {5, 6}) world.addHero(id, 1);
    // An army of 300 does not outlast an update without food and is removed whole. Army 2 is
    // larger and loses 480 of its 5000, and its morale of 3 stops at 0 instead of going negative.
    world.addArmy(1, {9, 4}, {2}).soldiers(300).food(0);
    world.addArmy(2, {10, 4}, {5}).food(499).morale(3);
    world.addArmy(3, {11, 4}, {6}).transport();
    world.start();
    const DataArmy& handful = world.army(1);
    Rng::rules().forceAll(0);
    world.run(doFoodOutcome);

    EXPECT_THAT((std::array{world.city(1).zhian, world.city(1).soldier, world.city(1).food}),
                ElementsAre(79, 9900, 0));
    EXPECT_THAT((std::array{world.city(2).zhian, world.city(2).soldier, world.city(2).food}),
                ElementsAre(80, 10000, 0));
    EXPECT_TRUE(handful.removed());
    EXPECT_THAT((std::array{world.army(2).soldier, world.army(2).qili, world.army(2).food}),
                ElementsAre(4520, 0, 0));
    EXPECT_EQ(world.army(3).food, 9750);
}

TEST(Cities, AStormLastsASeasonAndAHarvestLonger) {
    World world;
    world.addTwoRealms();
    world.addCity(3, {14, 3}, 2);
    world.addCity(4, {14, 14});
    world.start();
    // Draws are handed out in order, so one added or dropped in updateCityStatus shifts those
    // after it and gives the cities other fates.
    Rng::rules().forceNext({0, 0, 0, /* city 2 */ 0, 0.6f, 0, /* city 3 */ 0, 0.6f, 0});
    world.run(updateCityStatus);
    EXPECT_EQ(world.city(2).zaihai, ZAIHAI::JUFENG);
    EXPECT_EQ(world.city(4).zaihai, ZAIHAI::NONE);
    EXPECT_THAT(ports::transcript().texts("msgbox"), ElementsAre("MSG.ZAIHAI_REPORT", "MSG.ZAIHAI_REPORT_S"));

    Rng::rules().forceAll(1);
    world.run(updateCityStatus);
    EXPECT_EQ(world.city(1).zaihai, ZAIHAI::FENGSHOU);
    // City 1's new harvest has 11 still to run, while city 2's storm has already given way to HOLD
    // at the update after it struck.
    EXPECT_EQ(world.city(1).status_remain, 11);
    EXPECT_EQ(world.city(2).zaihai, ZAIHAI::HOLD);
}

TEST(Cities, AnEnemyAtTheGatesStopsConscriptsAndRepairs) {
    World world;
    world.addTwoRealms();
    world.editBuilding(1).durability(1000);
    world.editBuilding(2).durability(1000);
    world.addFacility(CONST::SHESHITYPE::SHICHANGL1, {5, 11}, 1).durability(100);
    // Hero 4 of realm 2 stands close to city 1, which therefore gains no conscripts and keeps its
    // durability of 1000. The market still mends, from 100 to 135, so the enemy stops the repair
    // of the city itself but not of this facility.
    world.addArmy(1, {7, 8}, {4});
    world.start();
    world.city(1).bingyi = world.city(2).bingyi = 0;
    updateCityBingyiPerXun();
    world.run(sheshiHpRecovery);

    EXPECT_EQ(world.city(1).bingyi, 0);
    EXPECT_EQ(world.facility(1).hp, 1000);
    EXPECT_EQ(world.facilityAt({5, 11}).hp, 135);
    EXPECT_EQ(world.city(2).bingyi, 224);
    EXPECT_GE(world.facility(2).hp, 1070);
}

TEST(Hazards, FireHurtsOnlyWhileItStillBurns) {
    struct Case {
        TERRAIN ground;
        SKILLID skill;
        int turns;
        int loss;
    };
    // The update takes a turn off before the fire hurts: a fire of 2 still burns and costs 350, a
    // fire of 1 goes out and costs nothing. The cases with 0 turns measure the ground alone, which
    // costs 90. TAPO spares the army on ZHANDAO and JIEDU on DUQUAN, but neither helps on the
    // other's ground.
    for (const Case c :
         {Case{TERRAIN::CAODI, SKILLID::JIEDU, 2, 350}, Case{TERRAIN::CAODI, SKILLID::JIEDU, 1, 0},
          Case{TERRAIN::CAODI, SKILLID::HUOSHEN, 2, 0}, Case{TERRAIN::HE, SKILLID::JIEDU, 7, 0},
          Case{TERRAIN::ZHANDAO, SKILLID::JIEDU, 0, 90}, Case{TERRAIN::ZHANDAO, SKILLID::TAPO, 0, 0},
          Case{TERRAIN::DUQUAN, SKILLID::TAPO, 0, 90}, Case{TERRAIN::DUQUAN, SKILLID::JIEDU, 0, 0}}) {
        World world;
        world.addTwoRealms();
        world.editHero(2).skill(c.skill);
        world.paint(c.ground, {12, 4});
        world.addArmy(1, {12, 4}, {2});
        world.start();
        Rng::rules().forceAll(0);
        world.run([&] {
            LogicHelper::setFire({12, 4}, c.turns);
            updateFire();
            updateTerrainDamage();
        });
        EXPECT_EQ(5000 - world.army(1).soldier, c.loss) << toInt(c.ground) << " " << toInt(c.skill);
    }
}

// City 2 of the computer keeps two markets, three farms and a barracks; city 3 of his lacks fewer soldiers.
TEST(Aid, TheComputersNeediestCitiesGetAShareForEachFacilityByDifficulty) {
    using namespace CONST::SHESHITYPE;
    struct Case {
        int difficulty;
        float draw;
        int gold, food, soldiers;
        bool secondCityToo;
    };
    // With two markets and three farms, difficulty 3 gives 2 * 400 gold and 3 * 1600 food.
    // Difficulty 4 gives 800 a market and 3200 a farm, so 1600 and 9600. Difficulty 9 gets the
    // same food as 1 and likewise no gold.
    for (const Case c : {Case{1, 0, 0, 3 * 400, 300, false}, Case{2, 1, 2 * 200, 3 * 800, 2000, true},
                         Case{3, 1, 2 * 400, 3 * 1600, 4000, true}, Case{4, 0, 1600, 9600, 2400, true},
                         Case{9, 1, 0, 1200, 1000, false}}) {
        World world;
        world.addTwoRealms();
        world.addCity(3, {15, 14}, 2);
        for (const auto& [type, xy] : {std::pair{SHICHANGL1, GridXY{23, 11}},
                                       {SHICHANGL1, {24, 11}},
                                       {NONGCHANGL1, {25, 11}},
                                       {NONGCHANGL1, {23, 12}},
                                       {NONGCHANGL1, {24, 12}},
                                       {BINGSHEL1, {25, 12}},
                                       {NONGCHANGL1, {15, 17}},
                                       {NONGCHANGL1, {5, 11}},
                                       {BINGSHEL1, {4, 11}}})
            world.addFacility(type, xy, xy.x < 10 ? 1 : 2);  // the last two are the player's
        world.start();
        world.setting().diff = static_cast<CONST::STORYDIFF>(c.difficulty);
        world.run(AI::init);
        for (DataCity* city : {&world.city(1), &world.city(2), &world.city(3)}) {
            // Empty stores make the final figures equal to the aid. City 1 is given the same need
            // as city 2, so its getting nothing shows that the player is left out however needy he
            // is.
            city->gold = city->food = city->soldier = 0;
            AIMap::getAIBuilding(city->sheshi->id)->AI_needsoldier = city->id == 3 ? 100 : 5000;
        }
        Rng::rules().forceAll(c.draw);
        updateAIResourceHackPerMonth();

        const DataCity& city = world.city(2);
        EXPECT_THAT((std::array{city.gold, city.food, city.soldier}), ElementsAre(c.gold, c.food, c.soldiers))
            << c.difficulty;
        // City 3 has one farm against three, so its share is a third: 1600 where city 2 gets 4800
        // at difficulty 3.
        EXPECT_EQ(world.city(3).food, c.secondCityToo ? c.food / 3 : 0) << c.difficulty;
        EXPECT_THAT((std::array{world.city(1).food, world.city(1).soldier}), ElementsAre(0, 0))
            << c.difficulty;
        AI::deInit();
    }
}

TEST(Hazards, AFireInACityCostsItsGarrisonAndWallsNoMoreThanTheyHave) {
    for (const int garrison : {0, 30, 500}) {
        World world;
        world.addTwoRealms();
        world.editBuilding(1).soldiers(garrison).durability(40);
        world.start();
        world.run([&] {
            LogicHelper::setFire({5, 8}, 2);
            ports::transcript().clear();
            updateFire();
        });

        EXPECT_EQ(world.city(1).soldier, std::max(garrison - 100, 0)) << garrison;
        EXPECT_EQ(world.facility(1).hp, 0) << garrison;
        std::vector<std::string> shown;
        int wear = 0;
        for (const ports::Shown& number : ports::transcript().all("flyNumber")) {
            const bool walls = number.text == "NAIJIU";
            // The wear varies from 90 to 109, so a word takes the place of the number and the list
            // can still be compared exactly.
            shown.push_back(number.text + " " + (walls ? "wear" : std::to_string(number.value)));
            if (walls) wear = -number.value;
        }
        EXPECT_THAT(wear, testing::AllOf(testing::Ge(90), testing::Le(109))) << garrison;
        // The numbers shown are the full losses, not cut to what was there: -100 for a garrison of
        // 30, and 90 or more for walls of 40. An empty garrison shows no soldier number at all.
        if (garrison == 0) EXPECT_THAT(shown, ElementsAre("NAIJIU wear"));
        else EXPECT_THAT(shown, ElementsAre("SOLDIER -100", "NAIJIU wear")) << garrison;
    }
}

TEST(Agreements, ACeasefireOutlastsItsCountByATurn) {
    World world;
    world.addTwoRealms();
    world.setRelation(1, 2, 50, CONST::RELATIONSTATE::STOPWAR);
    world.addArmy(1, {20, 8}, {2});
    world.start();
    world.relation(1, 2).stopwar_time = 2;
    for (int turn = 0; turn < 2; ++turn) world.run(updateWaijiaoXun);
    EXPECT_EQ(world.relation(1, 2).state, CONST::RELATIONSTATE::STOPWAR);

    // With a count of 2 the ceasefire holds through two updates and ends in the third, which also
    // puts army 1, still out in the field, into LIE.
    world.run(updateWaijiaoXun);
    EXPECT_EQ(world.relation(1, 2).state, CONST::RELATIONSTATE::NORMAL);
    EXPECT_EQ(world.army(1).state, CONST::ARMYSTATE::LIE);
}

}  // namespace
