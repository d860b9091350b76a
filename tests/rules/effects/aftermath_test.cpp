// The rarer turns of fortune: bandits, coalitions that lose their cause, and the comfort of kin.
#include "combat/duel/pk_param.h"
#include "effects_fixture.h"
#include "rules/effects/coalitions.h"
#include "rules/effects/duel_result.h"
#include "rules/effects/family.h"
#include "rules/effects/force_fall.h"
#include "rules/effects/occupation.h"

using namespace LogicHelper;

namespace {

class Aftermath : public Effects {
protected:
    static constexpr GridXY kCamp{20, 25};

    // Force 4, with a camp and army 1 in the area of city 3.
    void addBandits() {
        world.addForce(4).inactive().bandits();
        world.addFacility(CONST::SHESHITYPE::GENJUDI_ZEI, kCamp, 4);
        world.addHero(8, 1000);
        world.addArmy(1, {22, 22}, {8});
    }
};

}  // namespace

TEST_F(Aftermath, BanditsSackACityAndMeltAway) {
    addBandits();
    world.start();

    // City 3 was all that legion 2 of force 2 held, so with the city gone the force is down to one
    // legion and hero 5 now belongs to city 2. The bandits do not become the owners: the city is
    // left without a force, and both their army and their camp disappear.
    world.run([&] { doSheshiDead(world.facility(3), &world.army(1)); });

    EXPECT_EQ(world.city(3).group, nullptr);
    EXPECT_EQ(world.city(3).gold, 1250);
    EXPECT_EQ(world.hero(5).sheshiid, 2);
    EXPECT_EQ(world.force(2).subgroups.size(), 1u);
    EXPECT_EQ(Datacenter::getArmy(1), nullptr);
    EXPECT_EQ(world.tile(kCamp).sheshiid, 0);
    world.saveAndReload();  // the chief forgets his razed camp
    expectSound();
}

TEST_F(Aftermath, ABandDoesNotOutliveItsCamp) {
    addBandits();
    world.addArmy(2, {19, 25}, {6});
    world.start();

    // Army 2 razes the camp and never touches army 1, which stands some tiles away at (22, 22).
    // Army 1 vanishes because its force has lost the camp, so army 2 is the sole army left on the
    // map.
    world.run([&] { doSheshiDead(world.facilityAt(kCamp), &world.army(2)); });

    EXPECT_THAT(Datacenter::getArmys(), ElementsAre(&world.army(2)));
    world.saveAndReload();
    expectSound();
}

TEST_F(Aftermath, AFallenForceEndsTheCoalitionAgainstItAndTheOneItLed) {
    world.start();

    world.run([&] {
        using CONST::ALLYGROUP_FANGZHEN::SHILIGONGLUE;
        // Force 1 leads a coalition against force 3, while force 3 leads another against force 1,
        // which force 2 joins. Force 3 is the target of the first and the head of the second, so
        // its fall has to end both and clear the link in each surviving member.
        doAddLianhejun(world.force(1), SHILIGONGLUE, &world.force(3));
        doJoinLianhejun(world.force(2), doAddLianhejun(world.force(3), SHILIGONGLUE, &world.force(1)));
        groupDead(world.force(3));
    });

    EXPECT_THAT(Datacenter::getAllyGroups(), IsEmpty());
    EXPECT_EQ(world.force(1).allyGroup, nullptr);
    EXPECT_EQ(world.force(2).allyGroup, nullptr);
    expectSound();
}

TEST_F(Aftermath, AnArmyWhoseChampionLosesADuelTurnsForHome) {
    world.editHero(4).wu(90);
    world.addArmy(1, {12, 8}, {2});
    world.addArmy(2, {13, 8}, {3, 4});
    world.start();
    // Health 0 with the state left alone means beaten, not killed. Hero 3 commands and did not
    // fight, so army 2 survives and turns back; a commander whose state is DEAD would take the
    // army with him.
    world.hero(4).hp = 0;

    world.run([&] { procPkRs({&world.army(1), &world.army(2), &world.hero(2), &world.hero(4)}); });

    EXPECT_EQ(world.army(2).state, CONST::ARMYSTATE::LIE);
    EXPECT_EQ(world.army(2).qili, 80);
    // The false report's own effect, cry and all: the same words as when the army is tricked.
    EXPECT_THAT(shown("playBubbleTalk"), ElementsAre("TALK.JIMOU_ATTACK_SUCC_DEST"));
    expectSound();
}

TEST_F(Aftermath, ABrotherAndAWifeEachHelpAnArmyOnce) {
    world.editHero(2).swornTo(1);
    world.addHero(8, 1).female().spouse(2);
    world.addArmy(1, {12, 8}, {2, 8});
    world.addArmy(2, {13, 8}, {1});
    world.start();
    Rng::rules().forceAll(0);

    // Both rounds start from morale 30 and health 50 with the rolls forced to 0. The first round
    // lifts both to 100, the second changes nothing, so it is the help already given that stops a
    // repeat and not an unlucky roll.
    for (const auto& [morale, health] : {std::pair{100, 100}, {30, 50}}) {
        world.army(1).setQili(30);
        world.hero(2).setHp(50);
        world.hero(2).setHurtXuns(5);
        world.run([&] {
            checkBrotherQiliUp(world.army(1));
            checkWifeHpUp(world.army(1));
        });
        EXPECT_EQ(world.army(1).qili, morale);
        EXPECT_EQ(world.hero(2).hp, health);
    }
}
