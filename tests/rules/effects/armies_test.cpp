// Armies setting out, coming home and perishing, and what stands on the map.
#include "rules/field/armies.h"

#include "effects_fixture.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "rules/effects/army_death.h"
#include "rules/effects/facilities.h"
#include "rules/effects/garrison.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/occupation.h"
#include "rules/effects/recruiting.h"
#include "setup/lifecycle/armies.h"

using namespace LogicHelper;
using CONST::WEAPON;

TEST_F(Effects, SettingOutAndComingBackConservesMenAndStores) {
    world.editBuilding(1).stock(WEAPON::QIANG, 6000).stock(WEAPON::LOUCHUAN, 1);
    world.start();
    DataCity& city = world.city(1);
    // Reads the city afresh at each call, so the same list can be compared after the army has left
    // and after it is back.
    const auto stores = [&] {
        return std::vector{city.soldier, city.gold, city.food, city.stockOf(WEAPON::QIANG),
                           city.stockOf(WEAPON::LOUCHUAN)};
    };
    DataArmy& army = Datacenter::newDataArmy(city, world.heroes({1, 2}));
    army.soldier = 4000;
    army.gold = 500;
    army.food = 8000;
    army.wp_l = WEAPON::QIANG;
    army.wp_w = WEAPON::LOUCHUAN;

    buildingRes2Army(city, army);
    setArmyPos(army, {7, 8});
    // What the army carries is taken from the city: 10000 - 4000 men, 5000 - 500 gold, 50000 -
    // 8000 food. Weapons go one to a man, 6000 - 4000, but the ship counts as a single piece, 1 -
    // 1. Heroes 1 and 2 are both away, so no governor is left.
    EXPECT_THAT(stores(), ElementsAre(6000, 4500, 42000, 2000, 0));
    EXPECT_EQ(city.taishou, nullptr);

    army.qili = 30;
    world.run([&] { armyJoinBuilding(city, army, true); });
    EXPECT_THAT(stores(), ElementsAre(10000, 5000, 50000, 6000, 1));
    // Morale is averaged by the number of men. The 4000 who return at 30 give 30 * 4000 / 10000 =
    // 12, and the 6000 who stayed give the other 48, which is a morale of 80 among them.
    EXPECT_EQ(city.qili, 48 + 12);
    EXPECT_EQ(city.taishouid, 1);
    EXPECT_EQ(world.tile({7, 8}).armyid, 0);
    expectSound();
}

TEST_F(Effects, ACityIsEnteredFromBesideItsWallsAndAGateFromBesideItself) {
    world.addGate(20, {10, 8}, 1);
    world.addArmy(1, {7, 8}, {2});
    world.start();
    // Walks the army along one row between the two buildings. At x 7 just the city lets it in, at
    // 8 neither does, and at 9, next to the gate at x 10, just the gate does.
    for (const auto& [x, city, gate] : {std::tuple{7, true, false}, {8, false, false}, {9, false, true}}) {
        setArmyPos(world.army(1), {x, 8});
        EXPECT_EQ(canEnterBuilding(world.army(1), world.city(1)), city) << x;
        EXPECT_EQ(canEnterBuilding(world.army(1), world.building(20)), gate) << x;
    }
}

TEST_F(Effects, ATransportHandsOverItsCargoAndItsCaptives) {
    world.addGate(20, {10, 8}, 1);
    world.addArmy(1, {9, 8}, {2}).transport().with([](DataArmy& army) {
        army.trans->weapons[WEAPON::NU] = 700;
    });
    world.start();
    // Captives are handed over once the world has started, when both the hero and the army exist
    // as linked records.
    fulu2Army(world.hero(4), world.army(1));

    // The cargo and the captive stay at the gate, but the officer does not: hero 2 ends up in city
    // 1, where he belongs.
    world.run([&] { armyJoinBuilding(world.building(20), world.army(1), false); });

    EXPECT_EQ(world.building(20).stockOf(WEAPON::NU), 700);
    EXPECT_EQ(world.building(20).fululist, world.heroes({4}));
    EXPECT_EQ(world.hero(2).cursheshi->id, 1);
    expectSound();
}

TEST_F(Effects, AnArmyLostOutsideEveryAreaSendsOfficersAndCaptivesHome) {
    // Gives this patch of the map to no building, so the army at (14, 2) dies where there is no
    // city to fall back on for its officers or its captive.
    world.setArea(0, {12, 0}, {16, 4});
    world.addArmy(1, {14, 2}, {2});
    world.start();
    fulu2Army(world.hero(4), world.army(1));

    // No killer is passed, so the message is the one for an army lost by itself and the relation
    // stays at its starting 50. Hero 4 is no longer a prisoner: he is an ordinary officer again,
    // on his way to city 2 while his captor travels to city 1.
    world.run([&] { doArmyDead(world.army(1)); });

    EXPECT_THAT(shown("addMsgItem"), ElementsAre("MSGLIST.ARMY_DEAD_SELF"));
    EXPECT_EQ(world.hero(2).task->targetid, 1);
    EXPECT_EQ(world.hero(4).state, HEROSTATE::YIBAN);
    EXPECT_EQ(world.hero(4).task->targetid, 2);
    EXPECT_EQ(world.relation(1, 2).relation, 50);
    expectSound();
}

TEST_F(Effects, AnArmyDiesOnceThoughTheScriptKillsItAgain) {
    struct Script : ports::ScriptPort {
        // Kills the army again from inside the event that reports its death. The lookup is
        // dereferenced, so the army must still be registered when the event is raised, and the
        // second call must return without raising it again, or the two would recurse.
        void Handle_OnArmyDead(int armyid, int, int) override { doArmyDead(*Datacenter::getArmy(armyid)); }
    } script;
    const ports::Plug<ports::ScriptPort> plug{script};
    world.addFacility(CONST::SHESHITYPE::JIANLOU, {13, 8}, 2);
    world.addArmy(1, {12, 8}, {2});
    world.start();

    world.run([&] { doArmyDead(world.army(1), &world.facility(1000)); });

    // One message and one loss of 10 points, from 50 to 40, show that the nested call added
    // nothing. The killer here is a facility, whose owner is blamed as an army's would be.
    EXPECT_THAT(shown("addMsgItem"), ElementsAre("MSGLIST.ARMY_DEAD_WITH"));
    EXPECT_EQ(world.relation(1, 2).relation, 40);
}

TEST_F(Effects, ARecruitedArmyBringsOurCaptivesAlongAndLeavesOthersInPrison) {
    world.addArmy(1, {20, 8}, {4});
    world.start();
    fulu2Army(world.hero(2), world.army(1));
    fulu2Army(world.hero(6), world.army(1));
    // Hero 6 becomes a man of force 3 after his capture. Force and legion are both changed, since
    // a hero's legion must belong to his own force. He now differs from hero 2, who is a prisoner
    // from the very force that recruits the army.
    world.hero(6).setGroup(&world.force(3));
    world.hero(6).setSubGroup(&world.legion(3));

    world.run([&] { armyWork(world.army(1), world.city(1), nullptr); });

    EXPECT_EQ(world.hero(4).groupid, 1);
    // Hero 2 travels with hero 4 as a free man of force 1. Hero 6 has no tie to the recruiting
    // side, so he stays a prisoner and passes to city 2.
    EXPECT_EQ(world.hero(4).task->herolist, world.heroes({4, 2}));
    EXPECT_EQ(world.city(2).fululist, world.heroes({6}));
    expectSound();
}

TEST_F(Effects, ARazedFacilityIsNoArmysTargetAnyMore) {
    world.addFacility(CONST::SHESHITYPE::JIANLOU, {13, 8}, 2);
    world.addArmy(1, {12, 8}, {2}).with([](DataArmy& army) {
        army.delegateType = CONST::ARMYDELEGATE::ATTACK_SHESHI;
        army.targetid = 1000;
    });
    world.start();

    // The army was ordered to attack facility 1000, the id the first added facility gets. Once
    // that is gone the order must lose its target, or the id would point at nothing.
    world.run([&] { doSheshiDead(world.facility(1000), &world.army(1)); });

    EXPECT_EQ(world.tile({13, 8}).sheshiid, 0);
    EXPECT_EQ(world.army(1).targetid, 0);
    EXPECT_EQ(world.relation(1, 2).relation, 40);
    expectSound();
}

TEST_F(Effects, AFacilityThatReplacesAnotherTakesEffectAtOnce) {
    world.addFacility(CONST::SHESHITYPE::NONGCHANGL1, {5, 11}, 1);
    world.start();

    // The old record is replaced, so the one returned is used from here on. The neighbouring tile
    // carries the effect with no turn or reload in between, and loses it just as directly when the
    // granary is removed.
    DataSheshi& granary = updateSheshi(world.facility(1000), CONST::SHESHITYPE::GUCANG);
    EXPECT_EQ(world.tile({5, 12}).buf_gucang, 1);
    removeSheshi(granary);
    EXPECT_EQ(world.tile({5, 12}).buf_gucang, 0);
}

TEST_F(Effects, TakingABuildingFromAfarSacksItButCapturesNobody) {
    world.editBuilding(3).gold(10000).food(2001).stock(WEAPON::QIANG, 9);
    world.addArmy(1, {12, 8}, {2});
    world.addArmy(2, {20, 20}, {6});
    world.start();

    const HeroList taken = world.run([&] { return armyOccupyBuilding(world.city(3), world.army(1)); });

    const DataCity& city = world.city(3);
    EXPECT_EQ(taken, world.heroes({5}));
    EXPECT_EQ(world.hero(5).zhanfu_rs, ZHANFU_RS::RELEASE);
    // A quarter of the stores is left, rounded down: 10000 becomes 2500, 2001 becomes 500 and 9
    // becomes 2. The garrison is gone entirely. The odd amounts are there to pin the rounding.
    EXPECT_THAT((std::vector{city.groupid, city.gold, city.food, city.stockOf(WEAPON::QIANG), city.soldier}),
                ElementsAre(1, 2500, 500, 2, 0));
    EXPECT_LT(city.zhian, 40);
    EXPECT_EQ(city.sheshi->hp, city.sheshi->MaxHp() / 2);
    // Hero 6 is in the field and so is not among the taken. His army loses its base but not its
    // life, because force 2 still has city 2; it is moved there and into that city's legion.
    EXPECT_EQ(world.army(2).sheshiid, 2);
    EXPECT_EQ(world.army(2).subgroup, &world.legion(2));
}

// Force 3 has nowhere else to go: its officer at the city is taken without a chance to flee, and its army
// based there is lost.
TEST_F(Effects, AForceWithNoOtherBuildingLosesTheOfficersAndArmiesOfTheOneTaken) {
    world.addHero(8, 4);
    world.addArmy(1, {7, 22}, {2});
    world.addArmy(2, {20, 20}, {8});
    world.start();
    Rng::rules().forceAll(0);  // any chance to flee would succeed

    const HeroList taken = world.run([&] { return armyOccupyBuilding(world.city(4), world.army(1)); });

    EXPECT_EQ(taken, world.heroes({7}));
    EXPECT_EQ(world.city(4).groupid, 1);
    // Army 2 stands far from the city and was not attacked. With city 4 lost there is no building
    // of force 3 to base it on, so it is removed, where an army of a force with another city would
    // be rebased.
    EXPECT_EQ(Datacenter::getArmy(2), nullptr);
}
