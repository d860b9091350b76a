// The nine stratagems, with forced draws: 0 succeeds at everything, and 1 at nothing.
#include "combat/stratagems/stratagems.h"

#include "combat/battlefield.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "rules/field/fires.h"
#include "state/records/sheshi.h"

namespace {

using namespace BattleHelper;
using namespace CONST;
using namespace testing;
using Stratagems = Battle;

struct Wile {
    // A plain function pointer, so that the stratagems aimed at an army can be listed by name.
    // Fire is aimed at a tile and needs a lambda, which converts only because it captures nothing.
    void (*play)(DataArmy&, DataArmy&);
    int cost;
    ARMYSTATE state;
    int soldiers;  // left to a victim of a critical one
};

// Fire must stay first, because a test below knows it by its place. Its 525 is a critical hit,
// half as much again as the 350 of a plain one.
const Wile kWiles[] = {
    {[](DataArmy& army, DataArmy& target) { doHuoji(army, target.cxy); }, 10, ARMYSTATE::NORMAL, 5000 - 525},
    {doRaoluan, 15, ARMYSTATE::CONFUSE, 5000},
    {doWeibao, 15, ARMYSTATE::LIE, 5000},
    {doFubing, 10, ARMYSTATE::CONFUSE, 5000 - 975},
};

TEST(Wiles, SpreadOnceToAFriendOfTheTarget) {
    for (const Wile& wile : kWiles) {
        SCOPED_TRACE(&wile - kWiles);
        Battlefield field;
        field.paint(TERRAIN::SEN, {13, 8}, {15, 10});
        field.mine(field.kCentre, SKILLID::LIANHUAN);
        // These become armies 2, 3 and 4. Armies 3 and 4 could both suffer from the chain, but
        // only one more victim is allowed.
        for (const GridXY xy : {field.kSouth, field.kBehind, GridXY{15, 9}}) field.foe(xy);
        field.begin(0);
        field.run([&] { wile.play(field.army(1), field.army(2)); });

        // The cost is paid once, though two armies are struck.
        EXPECT_EQ(field.army(1).qili, 100 - wile.cost);
        for (const int victim : {2, 3}) {
            EXPECT_EQ(field.army(victim).state, wile.state);
            EXPECT_EQ(field.army(victim).soldier, wile.soldiers);
            // Fire leaves its victims' state NORMAL, so it alone must leave no count of bad turns.
            EXPECT_EQ(field.army(victim).badcounts > 0, wile.state != ARMYSTATE::NORMAL);
        }
        EXPECT_EQ(field.army(4).state, ARMYSTATE::NORMAL);
        EXPECT_EQ(field.army(4).soldier, 5000);
    }
}

TEST(Wiles, ThatFailAreTurnedBackForNothing) {
    for (const Wile& wile : kWiles) {
        SCOPED_TRACE(&wile - kWiles);
        Battlefield field;
        field.mine(field.kCentre);
        field.foe(field.kSouth, SKILLID::FANJI);
        field.begin(0);
        // The 1 spoils the attempt itself. The draws after it are 0 again, so that the turning
        // back succeeds.
        Rng::rules().forceNext({1});
        field.run([&] { wile.play(field.army(1), field.army(2)); });

        // The caster loses 350 to his own fire and not the critical 525, while a returned ambush
        // costs him the full critical loss in the table.
        const bool fire = &wile == kWiles;  // never critical when turned back
        EXPECT_EQ(field.army(1).state, wile.state);
        EXPECT_EQ(field.army(1).soldier, fire ? 5000 - 350 : wile.soldiers);
        EXPECT_EQ(field.tile(field.kCentre).burning(), fire);
        // Hero 11 commands army 1, and he learns something even from a failure.
        EXPECT_EQ(field.hero(11).exp, 10);
        // Turning the stratagem back has cost the defender nothing.
        EXPECT_EQ(field.army(2).qili, 100);
        EXPECT_EQ(field.army(2).state, ARMYSTATE::NORMAL);
    }
}

TEST_F(Stratagems, FireOnBareGroundTeachesNothingAndAChainPutsOutTwo) {
    mine(kCentre, SKILLID::LIANHUAN);
    begin(0);
    run([&] { doHuoji(army(1), kSouth); });
    EXPECT_EQ(tile(kSouth).fired, 2);
    // The fire was lit, but there was nobody on the tile to be hit.
    EXPECT_EQ(hero(11).exp, 0);

    LogicHelper::addFire(kBehind, 7);
    LogicHelper::addFire({15, 9}, 7);
    run([&] { doMiehuo(army(1), kSouth); });
    EXPECT_EQ(tile(kSouth).fired, 0);
    // One of the two fires of 7 must be out and the other untouched. The sum leaves open which of
    // them the chain picks.
    EXPECT_EQ(tile(kBehind).fired + tile({15, 9}).fired, 7);
    // The fire and the dousing cost 10 each; the chain adds nothing to the price.
    EXPECT_EQ(army(1).qili, 80);
    EXPECT_EQ(hero(11).exp, 50);
}

TEST_F(Stratagems, CalmingRestoresOrderButCostsTheTurnAndTheStandingOrder) {
    mine(kCentre, SKILLID::LIANHUAN);
    // The army has both a bad state and an order still to be carried out, so that the test can
    // tell the cure from its price.
    mine(kSouth).state(ARMYSTATE::LIE, 3).with([](DataArmy& army) {
        army.delegateType = ARMYDELEGATE::MOVE;
        army.dxy = {20, 2};
    });
    mine(kBehind).state(ARMYSTATE::CONFUSE);
    begin(0);
    run([&] { doZhenjing(army(1), army(2)); });

    EXPECT_EQ(army(1).qili, 90);
    EXPECT_EQ(army(2).state, ARMYSTATE::NORMAL);
    EXPECT_EQ(army(2).delegateType, ARMYDELEGATE::MANUAL);
    EXPECT_EQ(army(2).dxy, GridXY::Invalid);
    EXPECT_TRUE(army(2).acted);
    // The chain also reaches army 3, which suffers from a different state than the target.
    EXPECT_EQ(army(3).state, ARMYSTATE::NORMAL);
}

// Nobody would give a computer's army new orders either, but its old ones are gone as well.
TEST_F(Stratagems, CalmingCostsAComputersArmyItsStandingOrderToo) {
    foe(kCentre, SKILLID::LIANHUAN);
    foe(kSouth).state(ARMYSTATE::CONFUSE, 3).with([](DataArmy& army) {
        army.delegateType = ARMYDELEGATE::ATTACK_ARMY;
        army.dxy = {20, 2};
    });
    foe(kBehind).state(ARMYSTATE::LIE, 2).with([](DataArmy& army) {
        army.delegateType = ARMYDELEGATE::MOVE;
        army.dxy = {3, 4};
    });
    begin(0);
    run([&] { doZhenjing(army(1), army(2)); });

    // Army 3 is calmed only through the chain, yet it pays the same price as the target.
    for (const int calmed : {2, 3}) {
        EXPECT_EQ(army(calmed).state, ARMYSTATE::NORMAL) << calmed;
        EXPECT_EQ(army(calmed).delegateType, ARMYDELEGATE::MANUAL) << calmed;
        EXPECT_EQ(army(calmed).dxy, GridXY::Invalid) << calmed;
        EXPECT_TRUE(army(calmed).acted) << calmed;
    }
}

TEST_F(Stratagems, AFoolsAmbushHealsNobody) {
    mine(kCentre);
    // With so low a zhi the loss could work out below zero, and taking it away would add soldiers.
    // The 1000 must stay as they are.
    editHero(11).zhi(1);
    foe(kSouth).soldiers(1000).morale(4);
    begin(0);
    run([&] { doFubing(army(1), army(2)); });
    EXPECT_EQ(army(2).soldier, 1000);
    // Only 4 were left to lose, so the value stops at 0 and does not go below.
    EXPECT_EQ(army(2).qili, 0);
}

TEST_F(Stratagems, InfightingSpreadsAndItsCounterNeedsNoLuck) {
    mine(kCentre, SKILLID::LIANHUAN);
    foe(kSouth, SKILLID::FANJI);
    foe({15, 8});
    mine({14, 7});
    begin(0);
    run([&] { doNeihong(army(1), army(2)); });
    EXPECT_EQ(army(1).qili, 80);
    // The target and its neighbour of the same side are hurt, while army 4, which is the caster's,
    // is not.
    EXPECT_THAT(armiesHurt(), ElementsAre(2, 3));

    // Now no draw can succeed, so the attempt fails, and it is still turned back. This time the
    // caster's friend, army 4, joins the hurt.
    Rng::rules().forceAll(1);
    run([&] { doNeihong(army(1), army(2)); });
    EXPECT_THAT(armiesHurt(), ElementsAre(2, 3, 4));
    EXPECT_EQ(army(2).qili, 100);
}

TEST_F(Stratagems, SorceryTakesTheTargetsSideAndHasNoDiscount) {
    mine(kCentre, SKILLID::BAICHU);
    foe(kSouth);
    foe(kBehind);
    mine({15, 9});
    begin(0);
    run([&] { doYaoshu(army(1), army(2)); });

    // The full 50 is paid in spite of the caster's skill BAICHU.
    EXPECT_EQ(army(1).qili, 50);
    EXPECT_EQ(army(2).state, ARMYSTATE::LIE);
    EXPECT_EQ(army(3).state, ARMYSTATE::LIE);
    // Army 4 stands next to the target too, but belongs to the caster's side.
    EXPECT_EQ(army(4).state, ARMYSTATE::NORMAL);
}

TEST_F(Stratagems, ThunderSparesOnlyItsCasterButConquersNoCityOfHisOwn) {
    editBuilding(1).soldiers(100);
    mine({5, 5});
    foe({5, 6});
    mine({6, 6});
    begin(0);
    Rng::rules().forceNext({0, 1});  // a success, but not a critical one
    run([&] { doLuolei(army(1), {5, 6}); });

    EXPECT_EQ(army(1).qili, 50);
    EXPECT_EQ(army(1).soldier, 5000);
    EXPECT_EQ(army(2).soldier, 3000);
    // Army 3 is on the caster's own side and loses the same 2000 as the enemy.
    EXPECT_EQ(army(3).soldier, 3000);
    // Even the caster's tile burns, though his soldiers are spared.
    EXPECT_EQ(tile({5, 5}).fired, 2);
    EXPECT_EQ(city(1).soldier, 0);
    // The city has lost its last soldier but keeps its gold, and its force gains no sp, as it
    // would not have been taken by anyone.
    EXPECT_EQ(city(1).gold, 5000);
    EXPECT_EQ(force(1).sp, 0);
}

// Thunder that beats down its caster's own gate empties it, which keeps its owner, and it does away with a
// wall of his own.
TEST_F(Stratagems, ThunderBringsDownItsCastersOwnFacilitiesAsIfNoArmyHadStruck) {
    for (const bool gate : {true, false}) {
        // Both cases are struck alike, and the trace tells which of them failed.
        SCOPED_TRACE(gate ? "a gate" : "a wall");
        FacilityDeaths script;
        const ports::Plug<ports::ScriptPort> plug{script};
        Battlefield field;
        field.mine(kCentre, SKILLID::GUIMEN);
        if (gate) field.addGate(3, kBehind, 1).soldiers(3000).stock(WEAPON::QIANG, 500);
        else field.addFacility(SHESHITYPE::SHIQIANG, kBehind, 1);
        field.begin(0);
        DataSheshi& target = field.facilityAt(kBehind);
        // A single point is left, so that one thunderbolt is enough to bring it down.
        target.hp = 1;
        Rng::rules().forceNext({0, 1});  // a success, but not a critical one
        field.run([&] { doLuolei(field.army(1), kBehind); });

        EXPECT_EQ(target.removed(), !gate);
        // The script hears of the fall exactly once, whether the facility is removed or stays with
        // its owner.
        EXPECT_EQ(ports::transcript().count("OnFacilityDead"), 1);
        EXPECT_EQ(field.force(1).sp, 0);
        if (gate) {
            EXPECT_EQ(target.groupid, 1);
            // The gate stands and keeps its owner, but its garrison and its stock of weapons are
            // lost.
            EXPECT_EQ(field.building(3).soldier, 0);
            EXPECT_EQ(field.building(3).weapons[WEAPON::QIANG], 0);
        }
    }
}

}  // namespace
