// Succession, and the fall, surrender and founding of forces.
#include "setup/lifecycle/forces.h"

#include "effects_fixture.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "rules/effects/coalitions.h"
#include "rules/effects/defection.h"
#include "rules/effects/ending.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/succession.h"
#include "turn/tasks/journeys.h"

using namespace LogicHelper;

namespace {

// Carries out a death in the order the rules need. The legion and the ruler are noted first,
// because doHeroDead may change the hero's ties; onDead then settles the succession with them. The
// hero must belong to a force and a legion.
void kill(DataHero& hero) {
    DataSubGroup* legion = hero.subgroup;
    const DataHero* ruler = hero.group->master;
    doHeroDead(hero);
    onDead(legion, ruler);
}

}  // namespace

TEST_F(Effects, AHeroDiesOnceAndHisItemsStayWhereHeFell) {
    struct Script : ports::ScriptPort {
        void Handle_OnHeroDead(int) override { ++deaths; }
        int deaths = 0;
    } script;
    const ports::Plug<ports::ScriptPort> plug{script};
    world.addItem(1).heldBy(2);
    world.addArmy(1, {20, 8}, {1, 2});
    world.start();
    // The state is already DEAD before the first call, which must still do its work. So the state
    // alone cannot be what tells the second call to do nothing.
    world.hero(2).state = HEROSTATE::DEAD;  // of his wounds

    doHeroDead(world.hero(2));
    doHeroDead(world.hero(2));

    EXPECT_EQ(script.deaths, 1);
    EXPECT_EQ(world.item(1).owner, nullptr);
    // Army 1 stands at (20, 8), in the area of city 2, so the item turns up in that city and not
    // in the hero's home.
    EXPECT_EQ(world.item(1).sheshiid, 2);
    EXPECT_EQ(world.army(1).herolist, world.heroes({1}));
    expectSound();
}

TEST_F(Effects, AComputerRulerIsSucceededByHisChildWhoseLegionIsDissolved) {
    // Hero 4 has the merit to make him a strong rival, yet hero 6 succeeds as the ruler's child.
    // Hero 6 was also adviser, held an office and served in legion 2, none of which a ruler can
    // keep: hero 4 becomes adviser, the office is vacated and the legion is dissolved.
    world.editHero(4).merit(9000).zhi(80);
    world.editHero(6).father(3).adviser().office(TestOffice::Captain);
    world.start();

    world.run([&] { kill(world.hero(3)); });

    EXPECT_EQ(world.force(2).masterid, 6);
    EXPECT_EQ(world.force(2).junshiid, 4);
    EXPECT_EQ(world.hero(6).guanzhiid, CONST::GUANZHI::NONE);
    EXPECT_THAT(shown("msgbox"), ElementsAre("MSG.MASTER_CHANGE", "MSG.SUBGROUP_DISMISS"));
    expectSound();
}

TEST_F(Effects, ThePlayerChoosesHisSuccessor) {
    world.addHero(8, 1);
    world.start();
    // The answer is a position in the list, counted from 0, and not a hero id. The candidates are
    // heroes 2 and 8, so 1 picks hero 8.
    ports::answers().pickFromList.push_back(std::vector{1});

    world.run([&] { kill(world.hero(1)); });

    EXPECT_EQ(world.force(1).masterid, 8);
    EXPECT_EQ(world.game().statics.history.back().type, HistoryRecordType::NEW_MASTER);
    expectSound();
}

TEST_F(Effects, AForceFallsWithItsLastOfficerAndLeavesNoTrace) {
    // Two prisoners on opposite sides: hero 8 of force 3 sits in city 1, and hero 9 of force 1
    // sits in city 4. When force 3 falls, hero 8 stays a prisoner but has no force, while hero 9
    // is free and sets out for city 1.
    world.addHero(8, 1).captiveFrom(3).office(TestOffice::Captain);
    world.addHero(9, 4).captiveFrom(1);
    world.addFacility(CONST::SHESHITYPE::JIANLOU, {9, 22}, 3);
    world.addFacility(CONST::SHESHITYPE::TULEI, {9, 26}, 3);
    world.start();

    world.run([&] { kill(world.hero(7)); });

    EXPECT_EQ(Datacenter::getGroup(3), nullptr);
    EXPECT_EQ(world.city(4).group, nullptr);
    // The two facilities fare differently. The first is torn down with its force, the second stays
    // on the map without an owner.
    EXPECT_EQ(Datacenter::getSheshi(1000), nullptr);
    EXPECT_EQ(world.facility(1001).groupid, 0);
    EXPECT_TRUE(world.hero(8).isFulu());
    EXPECT_EQ(world.hero(8).group, nullptr);
    EXPECT_EQ(world.hero(9).task->targetid, 1);
    // Force 2 still stands, so the fall of force 3 must not be taken for the player's victory.
    EXPECT_FALSE(GameEnd);
    expectSound();
}

TEST_F(Effects, ACityBreaksAwayWithItsWorksWhileItsDisbandedOfficersStayFree) {
    world.addArmy(1, {20, 20}, {6});
    world.addFacility(CONST::SHESHITYPE::JIANLOU, {20, 24}, 2);
    world.start();
    DataGroup& rebels = Datacenter::addGroup();

    world.run([&] { doCityNewGroup(world.city(2), rebels, nullptr); });
    EXPECT_FALSE(rebels.active) << "the ruler's own city";

    // Hero 6 is named in the call, but his army is disbanded by the split and he ends up a free
    // man. The throne therefore goes to hero 5, who was serving in the city. Force 2 loses legion
    // 2 along with its one city.
    world.run([&] { doCityNewGroup(world.city(3), rebels, &world.hero(6)); });
    EXPECT_EQ(rebels.masterid, 5);
    EXPECT_EQ(world.hero(6).state, HEROSTATE::ZAIYE);
    EXPECT_EQ(world.facility(1000).group, &rebels);
    EXPECT_EQ(world.force(2).subgroups.size(), 1u);
    expectSound();
}

// A city whose officers have all died stays its force's; breaking away, it founds a force nobody can rule,
// and the game goes on.
TEST_F(Effects, ACityWithoutOfficersBreaksAwayAsAForceWithoutARuler) {
    world.start();
    // The officers die one after the other, each with his own succession, so the second death
    // leaves the legion with nobody to lead it.
    for (const int id : {5, 6}) {
        world.hero(id).state = HEROSTATE::DEAD;
        world.run([&] { kill(world.hero(id)); });
    }
    ASSERT_EQ(world.city(3).groupid, 2);
    DataGroup& rebels = Datacenter::addGroup();

    world.run([&] { doCityNewGroup(world.city(3), rebels, nullptr); });

    EXPECT_TRUE(rebels.active);
    EXPECT_EQ(rebels.master, nullptr);
    EXPECT_EQ(world.city(3).group, &rebels);
    EXPECT_THAT(log.warnings, Contains("no new master"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Effects, AnIndependentLegionKeepsItsDisbandedOfficersAndItsCaptivesStayCaptive) {
    world.addArmy(1, {20, 20}, {6});
    // The prisoner sits in city 1 but belongs to legion 2, which is set by hand here because
    // captiveFrom names just his force. When the legion breaks away he changes force with it and
    // stays in prison.
    world.addHero(8, 1).captiveFrom(2).with([](DataHero& hero) { hero.subgroupid = 2; });
    world.start();
    DataGroup& rebels = Datacenter::addGroup();

    world.run([&] { doSubgroupNewGroup(world.legion(2, 2), rebels, &world.hero(6)); });

    EXPECT_EQ(rebels.masterid, 6);
    // Unlike a city that breaks away alone, a legion takes its officers in the field along: hero 6
    // is not left among the free men and becomes the ruler.
    EXPECT_THAT(world.city(3).zaiyeherolist, IsEmpty());
    EXPECT_TRUE(world.hero(8).isFulu());
    EXPECT_EQ(world.hero(8).group, &rebels);
    expectSound();
}

TEST_F(Effects, ASurrenderEndsJourneysAndFreesThoseWhoAreNowAmongFriends) {
    world.addHero(8, 1).captiveFrom(2);
    world.addHero(9, 2).captiveFrom(1);
    world.start();
    // Hero 4 is on the road when his force ceases to exist. His journey has to be ended, or its
    // task would refer to a force that is gone.
    TaskHelper::startMoveTask(world.city(2), world.city(3), world.heroes({4}), 2);

    world.run([&] { doGroupTouxiang(world.force(2), world.force(1), 7); });

    EXPECT_EQ(Datacenter::getGroup(2), nullptr);
    EXPECT_THAT(Datacenter::getTasks(), IsEmpty());
    // The list mixes officers of the surrendered force with the prisoners of both sides. Captor
    // and captive now share force 1, so heroes 8 and 9 are ordinary officers like the others.
    for (const DataHero* hero : world.heroes({3, 4, 5, 8, 9})) {
        EXPECT_EQ(hero->subgroup, &world.legion(1)) << hero->id;
        EXPECT_EQ(hero->state, HEROSTATE::YIBAN) << hero->id;
    }
    expectSound();
}

TEST_F(Effects, ASurrenderingForceDisbandsAndEndsItsErrandsBeforeTheCoalitionAgainstItEnds) {
    struct Script : ports::ScriptPort {
        // Looks at the game at the very moment the coalition is deleted, which the state after the
        // surrender could not reveal.
        void DelAllyGroup(int) override {
            armyStood = Datacenter::getArmy(1) != nullptr;
            errands = Datacenter::getTasks().size();
        }
        // Both start with values the test rejects, so it also fails when the coalition is never
        // deleted.
        bool armyStood = true;
        size_t errands = 99;
    } script;
    const ports::Plug<ports::ScriptPort> plug{script};
    world.addArmy(1, {20, 20}, {6});
    world.start();
    TaskHelper::startMoveTask(world.city(2), world.city(3), world.heroes({4}), 2);

    world.run([&] {
        doAddLianhejun(world.force(1), CONST::ALLYGROUP_FANGZHEN::SHILIGONGLUE, &world.force(2));
        doGroupTouxiang(world.force(2), world.force(3), 1);
    });

    EXPECT_FALSE(script.armyStood);
    EXPECT_EQ(script.errands, 0u);
    EXPECT_TRUE(log.contains("touxiang dismiss task=MOVE"));
    expectSound();
}

TEST_F(Effects, ALegionOrACitySurrendersWithTheFacilitiesOfItsAreaOnly) {
    world.editHero(5).adviser();
    // Facility 1000 at (20, 24) lies in the area of city 3 and changes hands with it, twice in
    // this test. Facility 1001 at (20, 4) does not and stays with force 2.
    world.addFacility(CONST::SHESHITYPE::JIANLOU, {20, 24}, 2);
    world.addFacility(CONST::SHESHITYPE::JIANLOU, {20, 4}, 2);
    world.start();

    world.run(
        [&] { doSubGroupTouxiang(world.force(2), world.legion(2, 2), world.force(3), world.legion(3)); });
    EXPECT_EQ(world.force(2).junshi, nullptr);
    EXPECT_EQ(world.facility(1000).groupid, 3);
    EXPECT_EQ(world.facility(1001).groupid, 2);
    expectSound();

    // City 3 now belongs to force 3 and is handed on to the player by itself, without its legion.
    // The names are looked up anew, since the check before has reloaded the game.
    world.run([&] { doCityTouxiang(world.city(3), world.force(1), world.legion(1)); });
    EXPECT_EQ(world.hero(6).groupid, 1);
    EXPECT_EQ(world.facility(1000).groupid, 1);
    expectSound();
}

TEST_F(Effects, DefectionsThatMakeNoSenseChangeNothing) {
    world.start();
    DataGroup& force = world.force(2);
    DataGroup& unborn = Datacenter::addGroup();

    // In turn: a force yields to itself, then to one that is not active yet; the ruler's own
    // legion surrenders; a legion yields to itself; the ruler's legion breaks away; a legion
    // founds a force that already exists. Each must return before it changes anything, so force 2
    // keeps two cities and two legions.
    world.run([&] {
        doGroupTouxiang(force, force, 1);
        doGroupTouxiang(force, unborn, 1);
        doSubGroupTouxiang(force, world.legion(2), world.force(1), world.legion(1));
        doSubGroupTouxiang(force, world.legion(2, 2), force, world.legion(2, 2));
        doSubgroupNewGroup(world.legion(2), unborn, nullptr);
        doSubgroupNewGroup(world.legion(2, 2), world.force(3), nullptr);
    });

    EXPECT_EQ(force.getCitys().size(), 2u);
    EXPECT_EQ(force.subgroups.size(), 2u);
    EXPECT_FALSE(unborn.active);
}
