// What city orders, personnel orders and missions do to the world.
#include "effects_fixture.h"
#include "rules/effects/city_orders.h"
#include "rules/effects/coalitions.h"
#include "rules/effects/intrigues.h"
#include "rules/effects/personnel.h"
#include "rules/effects/treaties.h"
#include "rules/effects/workshops.h"
#include "state/store/lookups.h"

namespace {

using namespace CONST;
using namespace LogicHelper;

// The consistency check sits in TearDown, which googletest runs even after a failed ASSERT, so the
// tests built on this fixture need not call expectSound themselves.
class Orders : public Effects {
protected:
    void TearDown() override { expectSound(); }
};

// 2000 men move from bingyi, 2500 to 500, into the garrison, 8000 to 10000. Order starts at only 4
// so that the loss would take it below zero; it has to stop at 0.
TEST_F(Orders, ALevyCostsOrderAndMoraleAndUsesTheBarracks) {
    world.editBuilding(1).soldiers(8000).order(4);
    world.addFacility(SHESHITYPE::BINGSHEL1, {4, 11}, 1);
    world.start();
    DataCity& city = world.city(1);
    city.bingyi = 2500;
    world.run([&] { doZhengbing(city, 2000, world.heroes({2})); });
    EXPECT_EQ((std::array{city.soldier, city.bingyi, city.qili, city.zhian, city.gold}),
              (std::array{10000, 500, 64, 0, 4700}));
    EXPECT_TRUE(world.facilityAt({4, 11}).used);
    EXPECT_EQ(world.hero(2).exp, 50);

    // Nobody is levied into a city without soldiers, so the new total is 0 as well. Morale must
    // come through unchanged at 64, whatever share of the total it is worked out from.
    city.soldier = 0;
    world.run([&] { doZhengbing(city, 0, world.heroes({1})); });
    EXPECT_EQ(city.qili, 64);
}

// All three orders run in one batch, and their costs add up in the same city, legion and force.
TEST_F(Orders, PatrolsDrillsAndTradeAreEachPaidFor) {
    world.start();
    DataCity& city = world.city(1);
    world.run([&] {
        doXuncha(city, world.heroes({1}));
        doXunlian(city, world.heroes({2}));
        // The two amounts are what the city holds after the trade, not what changes hands: food
        // ends at exactly 50500. The gold is read when this call is made, after the patrol and the
        // drill, so 4800 at the end means 4900 was left by then.
        doShangren(city, city.gold - 100, 50500, world.hero(2));
    });
    EXPECT_EQ(
        (std::array{city.zhian, city.qili, city.gold, city.food, world.legion(1).mp, world.force(1).sp}),
        (std::array{84, 88, 4800, 50500, 40, 10}));
    EXPECT_TRUE(city.rxuncha && city.rxunlian && city.rshangren);
}

// Both orders are paid for at once, but only the spears reach the stock within the run. The ram
// stays at 0 and keeps hero 2 busy with a task instead.
TEST_F(Orders, SpearsAreMadeAtOnceAndARamTakesTime) {
    world.addFacility(SHESHITYPE::DUANYECHANGL1, {4, 11}, 1);
    world.addFacility(SHESHITYPE::GONGFANG, {5, 11}, 1);
    world.start();
    DataCity& city = world.city(1);
    EXPECT_TRUE(canShengchan(city, WEAPON::QIANG));
    EXPECT_FALSE(canShengchan(city, WEAPON::TOUSHI));
    world.run([&] {
        doBingzhuang(city, WEAPON::QIANG, world.heroes({1}));
        doBingzhuang(city, WEAPON::CHONGCHE, world.heroes({2}));
    });
    EXPECT_EQ((std::array{city.stockOf(WEAPON::QIANG), city.stockOf(WEAPON::CHONGCHE), city.gold,
                          world.legion(1).mp}),
              (std::array{1700, 0, 3200, 60}));
    EXPECT_FALSE(canShengchan(city, WEAPON::JI));
    EXPECT_NE(world.hero(2).task, nullptr);

    // Plenty of points are given first, so that the refusal of QIANG_L2 comes from the missing
    // QIANG_L1 and not from its price. Once L1 is known, L2 opens and L1 itself can no longer be
    // chosen.
    world.force(1).sp = 2000;
    EXPECT_FALSE(techCanSelect(city, TECHID::QIANG_L2));
    doAddTech(world.force(1), TECHID::QIANG_L1);
    EXPECT_TRUE(techCanSelect(city, TECHID::QIANG_L2));
    EXPECT_FALSE(techCanSelect(city, TECHID::QIANG_L1));
}

// The searcher's mei of 50 is enough for hero 16 with 60 but not for hero 15 with 70. Hero 15 must
// stay hidden through the searches in between, as the last one relies on him.
TEST_F(Orders, ASearchFindsWhomItCanAndThenTreasure) {
    world.editHero(2).mei(50);
    world.addHero(15, 1).mei(70).unattached(HEROSTATE::WEIFAXIAN);
    world.addHero(16, 1).mei(60).unattached(HEROSTATE::WEIFAXIAN);
    world.addItem(1).hiddenIn(1);
    world.start();
    const auto search = [&] { return doSousuo(world.city(1), world.hero(2)); };
    EXPECT_EQ(search().hero, &world.hero(16));
    EXPECT_EQ(world.city(1).zaiyeherolist, world.heroes({16}));
    // One number is queued for each of the next two searches: 0.16 misses the treasure and 0.14
    // finds it, so the limit lies between them.
    Rng::rules().forceNext({0.16f, 0.14f});
    EXPECT_EQ(search().item, nullptr);
    EXPECT_EQ(search().item, &world.item(1));
    // With this skill the same searcher now finds hero 15, whom he passed over in the first
    // search.
    world.hero(2).heroinfo->skillid = SKILLID::YANLI;
    EXPECT_EQ(search().hero, &world.hero(15));
}

// Hero 15 is unattached in the very city that recruits him, so he joins without a task. Hero 4 has
// to come from city 2: he is entered under city 1 at once, while cursheshi still shows where he
// is.
TEST_F(Orders, ARecruitServesAtOnceOrTravelsAndAnExileGoesFree) {
    world.addHero(15, 1).unattached();
    world.start();
    doDengyongOk(world.city(1), world.hero(2), world.hero(15));
    EXPECT_EQ(world.hero(15).groupid, 1);
    EXPECT_EQ(world.hero(15).task, nullptr);

    doDengyongOk(world.city(1), world.hero(2), world.hero(4));
    const DataHero& turncoat = world.hero(4);
    EXPECT_EQ(turncoat.sheshiid, 1);
    EXPECT_EQ(turncoat.cursheshi, &world.facility(2));
    // This has to come before the comparison, which would also hold if neither hero had a task. He
    // travels on the recruiter's own task, not on a second one.
    ASSERT_NE(turncoat.task, nullptr);
    EXPECT_EQ(turncoat.task, world.hero(2).task);

    doLiufang(world.force(1), world.heroes({15}));
    EXPECT_EQ(world.hero(15).state, HEROSTATE::ZAIYE);
}

// Equal draws, equal like values and an equal start of 80 leave the two forces as the difference:
// the player gets 7 loyalty for 100 gold, the computer 10 for 50.
TEST_F(Orders, TheComputerRewardsBetterAndForHalf) {
    world.start();
    Rng::rules().forceAll(1);
    for (const int id : {1, 2, 3, 4}) world.hero(id).heroinfo->like = 0;
    world.hero(2).zhong = world.hero(4).zhong = 80;
    doBaojiang(world.city(1), world.hero(2));
    doBaojiang(world.city(2), world.hero(4));
    EXPECT_EQ((std::array{world.hero(2).zhong, world.city(1).gold, world.hero(4).zhong, world.city(2).gold}),
              (std::array{87, 4900, 90, 4950}));

    // Loyalty that is already 120 must not be cut back to some lower ceiling by a reward.
    world.hero(2).zhong = 120;
    doBaojiang(world.city(1), world.hero(2));
    EXPECT_EQ(world.hero(2).zhong, 120);
}

// The 500 gold of the alliance go to city 2, 5000 to 5500. When force 1 then breaks it, its own
// army falls into LIE with badcounts 4 and army 2 keeps its state. Of force 1's two buildings the
// JIANLOU disappears from the map and the TULEI stays.
TEST_F(Orders, ABrokenAllianceStrandsOnlyTheBreakersArmies) {
    world.addArmy(1, {22, 4}, {2});
    world.addArmy(2, {7, 4}, {4});
    world.addFacility(SHESHITYPE::JIANLOU, {26, 3}, 1);
    world.addFacility(SHESHITYPE::TULEI, {28, 3}, 1);
    world.start();
    world.run([&] { doTongmeng(world.hero(1), world.force(2), 500, true); });
    EXPECT_EQ(world.relation(1, 2).state, RELATIONSTATE::ALLIED);
    EXPECT_EQ(world.city(2).gold, 5500);

    world.run([&] { doTongmengBingqi(world.force(1), world.force(2)); });
    EXPECT_EQ(world.relation(1, 2).relation, 50);
    EXPECT_EQ(world.army(1).state, ARMYSTATE::LIE);
    EXPECT_EQ(world.army(1).badcounts, 4);
    EXPECT_EQ(world.army(2).state, ARMYSTATE::NORMAL);
    EXPECT_EQ(world.tile({26, 3}).sheshiid, 0);
    EXPECT_NE(world.tile({28, 3}).sheshiid, 0);
}

// City 1 offers 1000 but owns 300, so 300 is what city 2 receives, 5000 to 5300, and city 1 stops
// at 0 instead of going into debt. The agreed target may not be asked for again.
TEST_F(Orders, AnAllyGetsOnlyWhatWasPaidAndAgreesOnce) {
    world.editBuilding(1).gold(300);
    world.start();
    world.run([&] { doYuanjun(world.hero(2), world.city(1), world.city(2), world.city(4), 1000, true); });
    EXPECT_EQ(world.city(1).gold, 0);
    EXPECT_EQ(world.city(2).gold, 5300);
    EXPECT_FALSE(checkCanYuanjunAttack(world.city(1), world.city(2), world.city(4)));
}

TEST_F(Orders, ACoalitionEndsWithItsLeader) {
    world.start();
    world.run([&] {
        DataAllyGroup& coalition =
            doAddLianhejun(world.force(1), ALLYGROUP_FANGZHEN::SHILIGONGLUE, &world.force(3));
        // The truce with force 3, the coalition's target, is what bars force 2 from joining.
        // Setting the relation back to NORMAL lifts the bar.
        doTingzhan(world.hero(4), world.force(3), 0, 6, true);
        EXPECT_FALSE(canJoinLianhejun(world.force(2), coalition));
        world.relation(2, 3).state = RELATIONSTATE::NORMAL;
        // Both are asked to join, but force 3 is the target and must be turned away, which leaves
        // force 2 as the one member listed.
        for (const int id : {2, 3}) doJoinLianhejun(world.force(id), coalition);
        EXPECT_THAT(coalition.membergroupids, ElementsAre(2));

        // Founding and joining may have shown messages too; clearing here leaves those of the
        // departure. After the leader quits, the coalition is gone from the store, so the
        // reference is not used again.
        ports::transcript().clear();
        doQuitLianhejun(world.force(1), coalition);
    });
    EXPECT_THAT(shown("msgbox"), ElementsAre("MSG.ALLYGROUP_QUIT", "MSG.ALLYGROUP_DEL_BY_DISMISS"));
    EXPECT_EQ(world.force(1).allyGroup, nullptr);
    EXPECT_EQ(world.force(2).allyGroup, nullptr);
    EXPECT_THAT(Datacenter::getAllyGroups(), IsEmpty());
}

// Force 2 leaves a coalition in which force 3 is a member too, with its army and tower in force 3's land.
class CoalitionExit : public Orders {
protected:
    // Force 1 leads the coalition, so force 2 leaves as a plain member. The helper has to return
    // void for ASSERT_EQ to compile, and a failed ASSERT ends the helper but not the test that
    // called it.
    void leaveWhile(RELATIONSTATE treaty) {
        world.addArmy(1, {8, 22}, {4});
        world.addFacility(SHESHITYPE::JIANLOU, {8, 25}, 2);
        world.start();
        // Guards the premise: if the map changed and this tile no longer belonged to city 4, the
        // expectations about the army would prove nothing.
        ASSERT_EQ(world.tile({8, 22}).city, &world.city(4));
        world.run([&] {
            DataAllyGroup& coalition =
                doAddLianhejun(world.force(1), ALLYGROUP_FANGZHEN::SHILIGONGLUE, nullptr);
            for (const int id : {2, 3}) doJoinLianhejun(world.force(id), coalition);
            // Set after both have joined, so that it is the treaty in force at the moment force 2
            // leaves.
            world.relation(2, 3).state = treaty;
            doQuitLianhejun(world.force(2), coalition);
        });
        EXPECT_EQ(world.force(2).allyGroup, nullptr);
    }
};

// Without a treaty, losing the shared membership is enough: the army falls into LIE and the tower
// is taken off its tile.
TEST_F(CoalitionExit, DrivesTheLeaverFromTheLandsOfAMemberItHasNoTreatyWith) {
    leaveWhile(RELATIONSTATE::NORMAL);
    EXPECT_EQ(world.army(1).state, ARMYSTATE::LIE);
    EXPECT_EQ(world.tile({8, 25}).sheshiid, 0);
}

// The alliance outlasts the coalition and protects army and tower on its own.
TEST_F(CoalitionExit, LeavesTheLeaverAloneInTheLandsOfItsAlly) {
    leaveWhile(RELATIONSTATE::ALLIED);
    EXPECT_EQ(world.army(1).state, ARMYSTATE::NORMAL);
    EXPECT_NE(world.tile({8, 25}).sheshiid, 0);
}

// With the draws held at 0 the three schemes take effect one after another on the same world, so
// their order matters: the count of forces must still be 3 before the last one splits force 2.
TEST_F(Orders, IntriguesShakeLoyaltyFriendshipAndAWholeCity) {
    world.editHero(5).loyalty(60).info([](HeroInfo& info) { info.yili = HEROYILI::BUHUIBEIPAN; });
    world.editHero(2).zhi(95);
    world.start();
    DataHero& strategist = world.hero(2);
    world.run([&] {
        Rng::rules().forceAll(0);
        doLiuyan(strategist, world.city(3), true);
        EXPECT_EQ(world.hero(5).zhong, 59);
        doErhu(strategist, world.force(2), world.force(3), true);
        EXPECT_EQ(world.relation(2, 3).relation, 42);

        // A success here would create a fourth force, so the unchanged count shows that the
        // ruler's seat cannot be turned.
        doQuhu(strategist, world.city(2), true);  // the ruler's own seat
        EXPECT_EQ(Datacenter::getGroups({}, true).size(), 3u);
        doQuhu(strategist, world.city(3), true);
    });
    // Looked up through the city, because the new force's id is not known beforehand. City 3 came
    // from legion 2 of force 2 and has to be placed in legion 1 of the rebels.
    const DataGroup& rebels = *world.city(3).group;
    EXPECT_EQ(rebels.master, &world.hero(5));
    EXPECT_EQ(world.city(3).subgroup, rebels.getSubGroup(SUBGROUP::ID_1));
    EXPECT_EQ(world.force(1).sp, 265);
}

}  // namespace
