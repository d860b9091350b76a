// Heroes' moves, legions and offices.
#include "effects_fixture.h"
#include "rules/effects/adviser.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/legions.h"
#include "rules/effects/offices.h"
#include "turn/tasks/journeys.h"

using namespace LogicHelper;

// Hero 5 holds four posts at once: adviser, legion leader, office holder and governor of city 3.
// Departure clears the first three, and the governor's seat passes straight to hero 6.
TEST_F(Effects, AHeroWhoLeavesHisForceGivesUpEveryPost) {
    world.editHero(5).adviser().office(TestOffice::Captain);
    world.start();

    heroGoHome(world.hero(5));

    EXPECT_EQ(world.force(2).junshi, nullptr);
    EXPECT_EQ(world.legion(2, 2).leader, nullptr);
    EXPECT_EQ(world.force(2).m_guanzhimap.at(TestOffice::Captain), nullptr);
    EXPECT_EQ(world.city(3).taishouid, 6);
    EXPECT_EQ(world.city(3).zaiyeherolist, world.heroes({5}));

    // The legion stays without a leader until this refresh picks hero 6, so the null checked above
    // is a normal state in between.
    world.run([&] { refreshGroupSubgroups(world.force(2)); });
    EXPECT_EQ(world.legion(2, 2).leaderid, 6);
    expectSound();
}

// The second argument of heroLeave tells the cases apart: with false he leaves his place but stays
// master and legion leader, with true he gives up the force.
TEST_F(Effects, ARulerKeepsTheLeadOfHisLegionUnlessHeLeavesHisForce) {
    world.start();
    DataHero& ruler = world.hero(3);
    heroLeave(ruler, false, true);
    EXPECT_EQ(world.force(2).masterid, 3);
    EXPECT_EQ(world.legion(2).leaderid, 3);
    // Puts him back into city 2 as master, so that the second departure starts from a complete
    // force again.
    heroJoin(ruler, world.city(2), HEROSTATE::MASTER);

    // A script may give the lead of his legion to another; leaving his force, he leaves it leaderless.
    world.legion(2).setLeader(&world.hero(4));
    heroLeave(ruler, true, true);
    EXPECT_EQ(world.force(2).master, nullptr);
    EXPECT_EQ(world.legion(2).leader, nullptr);
}

// During the journey sheshiid already names the goal, city 2, while cursheshi still names city 3.
// The task ends with its last traveller, not with the first who drops out.
TEST_F(Effects, TravellersBelongToTheirGoalAtOnceAndTheLastToLeaveEndsTheJourney) {
    world.start();
    TaskHelper::startMoveTask(world.city(3), world.city(2), world.heroes({5, 6}), 2);
    // The reference is taken while hero 5 still has the task, and removed() is read through it
    // after he has left.
    const DataTask& journey = *world.hero(5).task;
    EXPECT_EQ(world.hero(5).sheshiid, 2);
    EXPECT_EQ(world.hero(5).cursheshi->id, 3);

    heroGoHome(world.hero(5));
    EXPECT_FALSE(journey.removed());
    heroGoHome(world.hero(6));
    EXPECT_TRUE(journey.removed());

    // Legion 2 has lost both its officers, so its city falls to legion 1, and this must happen
    // without a message box.
    world.run([&] { refreshGroupSubgroups(world.force(2)); });
    EXPECT_EQ(world.city(3).subgroupid, 1);
    EXPECT_THAT(shown("msgbox"), IsEmpty());
    expectSound();
}

// The merger is complete as soon as the move is ordered, with no refresh in between. It must also
// reach hero 8, a captive held in city 4, whose subgroupid would otherwise name a legion that is
// gone.
TEST_F(Effects, ThePlayersRulerTakesOverTheLegionWhoseSeatHeMovesTo) {
    world.editForce(2).player();
    world.addHero(8, 4).captiveFrom(2).with([](DataHero& hero) { hero.subgroupid = 2; });
    world.start();

    TaskHelper::startMoveTask(world.city(2), world.city(3), world.heroes({3}), 2);

    EXPECT_EQ(world.force(2).subgroups.size(), 1u);
    EXPECT_EQ(world.hero(8).subgroupid, 1);
    expectSound();
}

// The same move by a computer force, where the result is looked at after refreshGroupSubgroups;
// city and ruler must both end in legion 1.
TEST_F(Effects, AComputerRulerWhoSettlesInAnotherLegionsSeatBringsItIntoLegion1) {
    world.start();
    TaskHelper::startMoveTask(world.city(2), world.city(3), world.heroes({3}), 2);

    world.run([&] { refreshGroupSubgroups(world.force(2)); });

    EXPECT_EQ(world.force(2).subgroups.size(), 1u);
    EXPECT_EQ(world.city(3).subgroupid, 1);
    EXPECT_EQ(world.hero(3).subgroupid, 1);
    expectSound();
}

// The draft names no leader, and hero 9 with tong 90 is chosen. The gate comes along although the
// draft lists only the city, and the army of hero 8, who belongs to city 5, is sent there.
TEST_F(Effects, ALegionIsFoundedWithItsAreaAndDismissedAgain) {
    world.addCity(5, {14, 15}, 1);
    world.addGate(20, {14, 12}, 1);
    world.addHero(8, 5);
    world.addHero(9, 5).tong(90);
    world.addArmy(1, {17, 15}, {8});
    world.start();
    DataSubGroup draft;
    draft.id = 2;
    draft.citys = {&world.city(5)};
    draft.fangzheng1 = CONST::SB_FANGZHEN::CHONGSHINEIZHENG;

    doApplySubGroup(world.force(1), draft);
    EXPECT_EQ(world.legion(1, 2).leaderid, 9);
    EXPECT_EQ(world.legion(1, 2).fangzheng1, CONST::SB_FANGZHEN::CHONGSHINEIZHENG);
    EXPECT_EQ(world.building(20).subgroupid, 2);
    EXPECT_EQ(world.army(1).delegateType, CONST::ARMYDELEGATE::MOVE);
    EXPECT_EQ(world.army(1).targetid, 5);
    expectSound();

    // An empty list of cities is the way to dismiss a legion. The army must then point to legion 1
    // and not to the record that was removed.
    draft.citys.clear();
    doApplySubGroup(world.force(1), draft);
    EXPECT_EQ(world.force(1).getSubGroup(2), nullptr);
    EXPECT_EQ(world.army(1).subgroup, &world.legion(1));
    expectSound();
}

// The heir is remembered by address because the same record has to survive as the only legion. Its
// lead passes from hero 5 to hero 3, the ruler.
TEST_F(Effects, TheNextLegionTakesThePlaceOfAFallenLegion1) {
    world.start();
    const DataSubGroup* heir = &world.legion(2, 2);

    world.run([&] { subGroupDead(world.legion(2)); });

    EXPECT_THAT(world.force(2).subgroups.list(), ElementsAre(heir));
    EXPECT_EQ(heir->leaderid, 3);
    expectSound();
}

// The table is the whole truth, not a set of changes: hero 5 loses his office because it goes to
// hero 4, who gives up Captain for it. A null hero is allowed and leaves the office vacant.
TEST_F(Effects, ATableOfOfficesReplacesAllThatWereHeld) {
    world.editForce(2).rank(CONST::JUEWEI::ZHOUMU);
    world.editHero(4).office(TestOffice::Captain);
    world.editHero(5).office(TestOffice::Colonel);
    world.start();

    doApplyGuanzhi(world.force(2), {{TestOffice::Colonel, &world.hero(4)}, {TestOffice::General, nullptr}});

    EXPECT_EQ(world.hero(4).guanzhiid, TestOffice::Colonel);
    EXPECT_EQ(world.hero(5).guanzhiid, CONST::GUANZHI::NONE);
    expectSound();
}

// The army stays where it is for two turns, but the second must not repeat the report. An adviser
// who has acted counts as none until he is free again.
TEST_F(Effects, TheAdviserReportsAnIntruderOnceWhileHeIsAtLeisure) {
    world.editHero(2).adviser();
    world.addArmy(1, {9, 8}, {4});
    world.start();

    for (int turn = 0; turn < 2; ++turn) world.run([&] { advReportEnemyArmyInsigh(world.force(1), true); });
    EXPECT_THAT(shown("talk"), ElementsAre("TALK.ADV_JUNSHI_ENEMY_INSIGHT"));

    world.hero(2).acted = true;
    EXPECT_EQ(getGroupAdviser(world.force(1)), nullptr);
}
