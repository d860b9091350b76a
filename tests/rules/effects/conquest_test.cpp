// Captures, the fall of cities and the end of the game.
#include "combat/duel/pk_param.h"
#include "effects_fixture.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "rules/effects/army_death.h"
#include "rules/effects/defection.h"
#include "rules/effects/duel_result.h"
#include "rules/effects/ending.h"
#include "rules/effects/force_fall.h"
#include "rules/effects/occupation.h"
#include "rules/effects/personnel.h"
#include "rules/effects/recruiting.h"
#include "rules/effects/succession.h"
#include "state/storage/side_files.h"
#include "turn/tasks/domestic.h"
#include "turn/tasks/tick.h"

using namespace LogicHelper;

namespace {

// Makes the chances certain or void.
struct Script : ports::ScriptPort {
    // A rate of 2 lies above any roll between 0 and 1, so capture is certain; 0 lets everybody get
    // away.
    std::optional<float> Handle_CalcCaptiveRate(int, int) override { return captureRate; }
    // Just the hero whose id is in willing can be won over. The default 0 is no hero's id, so at
    // first all refuse.
    std::optional<float> Handle_CalcRecuitRate(int, int heroid) override { return heroid == willing ? 2 : 0; }
    // While verdict is empty the script has no opinion and the rules judge the game themselves; a
    // number overrides them.
    std::optional<int> Handle_CheckGameEnd() override { return verdict; }
    void Handle_OnStoryEnd() override {
        ++endings;
        onStoryLose();
    }

    float captureRate = 2;
    int willing = 0;
    std::optional<int> verdict;
    int endings = 0;
};

class Conquest : public Effects {
protected:
    // True when `action` has not returned some time after the scene was left.
    bool leavesTheScene(const std::function<void()>& action) {
        return world.run([&] {
            // The action runs as a task of its own because leaving the scene never returns to the
            // caller. After the delay it must still be pending, and that is noted before the
            // cancel, which is needed so that the surrounding run can finish.
            const tasks::Task task = tasks::start(action);
            tasks::delay(60);
            const bool waiting = !task.done();
            task.cancel();
            return waiting && ports::transcript().count("loadScene") == 1;
        });
    }

    static std::size_t historyFiles() { return GameDB::LoadHistoryRecord().size(); }

    // Declared before the plug that refers to it: members are built in this order and destroyed in
    // reverse, so the plug never outlives its script.
    Script script;
    ports::Plug<ports::ScriptPort> plug{script};
};

}  // namespace

TEST_F(Conquest, ACapturedLeaderRidesWithTheVictorAndIsReplaced) {
    world.editHero(2).skill(CONST::SKILLID::JINMIAO);
    world.addArmy(1, {12, 8}, {2});
    world.addArmy(2, {13, 8}, {5});
    world.start();

    world.run([&] { doArmyDead(world.army(2), &world.army(1)); });

    // Hero 5 led legion 2 and now rides as a prisoner in army 1. Leadership passes to hero 6, the
    // one other officer of that legion.
    EXPECT_EQ(world.army(1).fululist, world.heroes({5}));
    EXPECT_EQ(world.legion(2, 2).leaderid, 6);
    EXPECT_EQ(world.force(1).sp, 100);
    EXPECT_EQ(world.relation(1, 2).relation, 40);
    expectSound();
}

TEST_F(Conquest, APlunderedAndExecutedRulerIsSucceeded) {
    world.editHero(2).skill(CONST::SKILLID::LUEDUO);
    world.addItem(1).heldBy(3);
    world.addArmy(1, {12, 8}, {2});
    world.addArmy(2, {13, 8}, {3});
    world.start();
    Rng::rules().forceAll(0.1f);
    ports::answers().captiveFate = {ZHANFU_RS::KILL};

    world.run([&] { doArmyDead(world.army(2), &world.army(1)); });

    // The item must change hands before the execution. A hero who dies with an item still on him
    // leaves it without an owner, and then hero 2 would not hold it.
    EXPECT_EQ(world.item(1).ownerid, 2);
    EXPECT_TRUE(world.hero(3).isDead());
    EXPECT_EQ(world.force(2).masterid, 4);
    expectSound();
}

TEST_F(Conquest, ThePlayerDecidesAgainWhenACaptiveRefusesToServe) {
    world.addArmy(1, {22, 22}, {2});
    world.addFacility(CONST::SHESHITYPE::SHICHANGL1, {24, 25}, 2);
    world.start();
    script.willing = 6;
    // The answers are used up in order. Hero 5 is asked to serve and refuses, since hero 6 alone
    // is willing, so the player is asked about him again and imprisons him. The third answer goes
    // to hero 6, who accepts and joins hero 2 in the city.
    ports::answers().captiveFate = {ZHANFU_RS::DENGYONG, ZHANFU_RS::FULU, ZHANFU_RS::DENGYONG};

    world.run([&] { doSheshiDead(world.facility(3), &world.army(1)); });

    EXPECT_EQ(world.city(3).fululist, world.heroes({5}));
    EXPECT_EQ(world.city(3).getWorkHero(), world.heroes({2, 6}));
    EXPECT_EQ(world.city(3).soldier, 5000);
    EXPECT_EQ(world.force(1).sp, 250);
    EXPECT_EQ(world.force(2).subgroups.size(), 1u);
    EXPECT_EQ(Datacenter::getSheshi(1000), nullptr);
    EXPECT_EQ(world.relation(1, 2).relation, 35);
    expectSound();
}

TEST_F(Conquest, ARulerWhoFleesHisCapitalMakesHisRefugeLegion1) {
    world.addArmy(1, {22, 8}, {7});
    world.addArmy(2, {18, 4}, {4});
    world.start();
    script.captureRate = 0;

    // Hero 3 is the ruler and city 2 his capital. City 3 belonged to legion 2 but becomes legion 1
    // as his refuge, while he is still on the road to it. Army 2 is rebased there too. The victor
    // is force 3, so the player is shown no occupation.
    world.run([&] { doSheshiDead(world.facility(2), &world.army(1)); });

    EXPECT_EQ(world.hero(3).task->targetid, 3);
    EXPECT_EQ(world.army(2).sheshiid, 3);
    EXPECT_EQ(world.city(3).subgroupid, 1);
    EXPECT_EQ(ports::transcript().count("showOccupation"), 0);
    expectSound();
}

// He gets away, but his research goes on where he is; his home is now the refuge, his next stop.
TEST_F(Conquest, AnOfficerAtWorkWhoGetsAwayKeepsHisPlaceAndHisTask) {
    world.editForce(2).points(1500);
    world.addArmy(1, {22, 8}, {7});
    world.start();
    script.captureRate = 0;
    const DataTask& research =
        TaskHelper::startTechTask(world.city(2), CONST::TECHID::JI_L1, {&world.hero(4)});

    world.run([&] { doSheshiDead(world.facility(2), &world.army(1)); });

    const DataHero& officer = world.hero(4);
    // Home and whereabouts part here: he belongs to city 3, yet stands in city 2 with the very
    // same task record. Both are valid as long as the task keeps him away.
    EXPECT_EQ(officer.sheshiid, 3);
    EXPECT_EQ(officer.cursheshi, &world.facility(2));
    EXPECT_EQ(officer.task, &research);
    expectSound();

    // The check above reloaded the game, so the references officer and research are stale and the
    // hero is looked up again below. Four rounds of tasks are enough for both the research and the
    // journey.
    for (int turn = 0; turn < 4; ++turn) world.run(TaskHelper::doTasks);
    EXPECT_EQ(world.hero(4).cursheshi, &world.facility(3));  // his research done, he has gone to the refuge
    EXPECT_FALSE(world.hero(4).task);
}

TEST_F(Conquest, ACityWithoutOwnerIsSimplyTaken) {
    world.addCity(5, {14, 15});
    world.addArmy(1, {12, 15}, {2});
    world.start();

    world.run([&] { doSheshiDead(world.facility(5), &world.army(1)); });

    EXPECT_EQ(world.city(5).taishouid, 2);
    expectSound();
}

TEST_F(Conquest, TakingTheLastEnemyCityWinsTheGame) {
    world.addArmy(1, {7, 22}, {2});
    world.addHero(8, 4);
    world.addArmy(2, {10, 26}, {8});
    world.start();
    // Force 2 surrenders to the player first, which leaves force 3 as the last enemy. Its one city
    // then falls, and army 2 cannot save it from being wiped out.
    world.run([&] { doGroupTouxiang(world.force(2), world.force(1), 1); });

    // The victory is reached deep inside doSheshiDead, which therefore never returns. The data
    // must be sound even so, as the check at the end shows after the waiting task was cancelled.
    EXPECT_TRUE(leavesTheScene([&] { doSheshiDead(world.facility(4), &world.army(1)); }));

    EXPECT_THAT(shown("msgbox"), Contains("MSG.GROUP_DEAD"));
    EXPECT_THAT(shown("toast"), ElementsAre("MSG.PLAYER_WIN"));
    EXPECT_THAT(shown("loadScene"), ElementsAre("mainmenu"));
    EXPECT_EQ(script.endings, 1);
    EXPECT_EQ(historyFiles(), 1u);
    expectSound();
}

TEST_F(Conquest, WithoutAForceThePlayerHasLostUnlessTheScriptSaysOtherwise) {
    world.start();
    world.run([&] { groupDead(world.force(1)); });

    // The player has no force left, which would normally be a defeat. Verdict 0 lets the game go
    // on and brings the base interface back, while verdict 3 leaves for the loading screen and
    // files no history.
    script.verdict = 0;
    EXPECT_FALSE(world.run(checkGameOverOrWin));
    EXPECT_TRUE(ports::transcript().all("showBaseUI").back().value);

    script.verdict = 3;
    EXPECT_TRUE(leavesTheScene(checkGameOverOrWin));
    EXPECT_THAT(shown("loadScene"), ElementsAre("loadgame"));
    EXPECT_EQ(historyFiles(), 0u);
}

TEST_F(Conquest, OnlyAScriptedVictoryIsFiledAsOne) {
    world.start();
    // The files add up over both rounds, so the verdict that files nothing comes first: 0 after
    // verdict 2, then 1 after verdict 1. Neither loads a scene, and both calls return true.
    for (const auto& [verdict, files] : {std::pair{2, 0u}, {1, 1u}}) {
        script.verdict = verdict;
        EXPECT_TRUE(world.run(checkGameOverOrWin));
        EXPECT_EQ(historyFiles(), files);
    }
    EXPECT_EQ(ports::transcript().count("loadScene"), 0);
}

TEST_F(Conquest, ACommanderKilledInADuelTakesHisArmyWithHim) {
    world.addArmy(1, {12, 8}, {2}).morale(90);
    world.addArmy(2, {13, 8}, {3, 4});
    world.start();
    // With capture ruled out, hero 4 escapes when the army is lost and is there to succeed the
    // dead ruler.
    script.captureRate = 0;
    world.hero(3).hp = 0;
    world.hero(3).state = HEROSTATE::DEAD;

    world.run([&] { procPkRs({&world.army(1), &world.army(2), &world.hero(2), &world.hero(3)}); });

    EXPECT_EQ(world.army(1).qili, 100);
    EXPECT_EQ(Datacenter::getArmy(2), nullptr);
    EXPECT_EQ(world.force(2).masterid, 4);
    expectSound();
}

TEST_F(Conquest, EveryAttemptOnAnothersOfficerOffendsAndSuccessMore) {
    world.start();
    const auto attempt = [&] { return tryDengyong(world.city(1), world.hero(2), world.hero(5), false); };

    EXPECT_FALSE(world.run(attempt));
    // Refused or not, the attempt costs 2 points, from 50 to 48. The second costs 7, from 48 to
    // 41: the same 2 and another 5 for the officer lost.
    EXPECT_EQ(world.relation(1, 2).relation, 48);

    script.willing = 5;
    EXPECT_TRUE(world.run(attempt));
    EXPECT_EQ(world.relation(1, 2).relation, 41);
    EXPECT_EQ(world.hero(2).exp, 200);
    EXPECT_EQ(world.legion(2, 2).leaderid, 6);
    expectSound();
}

TEST_F(Conquest, ARulerWhoChangesSidesWithHisArmyIsSucceeded) {
    // Hero 4 commands and the ruler is his deputy. Recruiting the army takes them both from force
    // 2, so the throne goes to hero 5, who is in city 3.
    world.addArmy(1, {18, 8}, {4, 3});
    world.start();

    world.run([&] { armyWork(world.army(1), world.city(1), nullptr); });

    EXPECT_EQ(world.hero(3).groupid, 1);
    EXPECT_EQ(world.force(2).masterid, 5);
    expectSound();
}

TEST_F(Conquest, AnArmyDoesWithoutADeputyWhoIsWonOverOrDies) {
    world.editHero(5).wu(99);
    world.addHero(8, 3).wu(98);
    // Hero 5 is the best fighter at 99 and hero 8 the next at 98. When the first is won over and
    // the second dies, the army must choose again each time, ending with its commander, and must
    // never keep a pointer to someone who left.
    world.addArmy(1, {18, 20}, {6, 5, 8});
    world.start();
    world.legion(2, 2).setLeader(&world.hero(5));

    world.run([&] { doDengyongOk(world.city(4), world.hero(7), world.hero(5)); });
    EXPECT_EQ(world.army(1).bestHeroWu, &world.hero(8));
    EXPECT_EQ(world.legion(2, 2).leaderid, 6);

    heroDead(world.hero(8));
    EXPECT_EQ(world.army(1).bestHeroWu, &world.hero(6));
    expectSound();
}

TEST_F(Conquest, AHandfulInEnemyLandLosesItsCommanderToTheCity) {
    world.addArmy(1, {20, 8}, {2}).soldiers(5);
    world.start();
    world.city(2).setSoldier(5000);
    Rng::rules().forceAll(0.05f);

    // Five men stand against a garrison of 5000. The low forced roll and the capture rate of 2
    // leave nothing to luck: the army is gone and hero 2 is a prisoner of city 2 itself, as no
    // enemy army is involved.
    world.run([&] { punish1Soldier(world.army(1)); });

    EXPECT_EQ(world.city(2).fululist, world.heroes({2}));
    EXPECT_EQ(Datacenter::getArmy(1), nullptr);
    expectSound();
}
