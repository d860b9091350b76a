// Heroes' tasks, from the order to the homecoming.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/log.h"
#include "base/random.h"
#include "ports/windowless/transcript.h"
#include "rules/effects/force_fall.h"
#include "rules/formulas/totals.h"
#include "support/world.h"
#include "turn/tasks/append.h"
#include "turn/tasks/binding.h"
#include "turn/tasks/domestic.h"
#include "turn/tasks/envoys.h"
#include "turn/tasks/journeys.h"
#include "turn/tasks/summons.h"
#include "turn/tasks/tick.h"
#include "turn/world/heroes.h"

namespace {

using namespace TaskHelper;
using testing::ElementsAre;

// The cities lie along one road, 1 - 2 - 3, and a journey takes a turn from each to the next.
class Tasks : public testing::Test {
protected:
    Tasks() {
        world.addTwoRealms();
        world.addCity(3, {14, 2}, 1);
        world.addHero(5, 3);
    }

    // Plays only the heroes' part of a turn and then the tasks. No income or upkeep is paid, so
    // changes in gold and points come from the tasks themselves.
    void pass(int turns) {
        for (int i = 0; i < turns; ++i) {
            world.run([] {
                TurnLoop::updateHero(false);
                doTasks();
            });
        }
    }

    // Looked up at each call, so it gives the right officer after saveAndReload() too, where a
    // reference kept from before might not.
    DataHero& envoy() { return world.hero(2); }

    World world;
};

TEST_F(Tasks, AMarketFinishesOnItsTurnAcrossASave) {
    world.start();
    world.run(
        [&] { startNeizhengSheshiTask(world.city(1), {5, 11}, CONST::SHESHITYPE::SHICHANGL1, {&envoy()}); });
    EXPECT_EQ(world.city(1).gold, 4800);
    EXPECT_EQ(world.legion(1).mp, 80);
    pass(1);
    world.saveAndReload();
    pass(2);
    // Three turns bring the building to four shares of 105, which is 420, the save in between
    // notwithstanding. The fourth turn completes it.
    EXPECT_EQ(world.facilityAt({5, 11}).hp, 4 * 105);
    EXPECT_FALSE(world.facilityAt({5, 11}).comp);

    pass(1);
    EXPECT_TRUE(world.facilityAt({5, 11}).comp);
    // The finished task must let go of its site, or the place would stay occupied.
    EXPECT_EQ(world.facilityAt({5, 11}).assoTask, nullptr);
    EXPECT_EQ(envoy().exp, 100);
    EXPECT_EQ(world.force(1).sp, 10);
    // The income is a derived figure, so it has to be worked out again before the market shows in
    // it.
    DataHelper::updateMetadata();
    EXPECT_EQ(world.city(1).goldincome, 880);
}

TEST_F(Tasks, ResearchIsCheaperWithATutor) {
    world.editHero(2).skill(CONST::SKILLID::ZHIDAO);
    world.editForce(1).points(1500);
    // An odd price shows the rounding: the tutor halves it to 150.5, and 151 is paid.
    world.rules().tech[CONST::TECHID::JI_L1].cost = 301;
    world.rules().tech[CONST::TECHID::JI_L1].name = "Halberd Drill";
    world.start();
    startTechTask(world.city(1), CONST::TECHID::JI_L1, {&envoy()});
    EXPECT_EQ(world.city(1).gold, 5000 - 151);
    EXPECT_EQ(world.force(1).sp, 500);
    // Two turns are not enough; the third brings the technique and clears the force's current
    // research.
    pass(2);
    EXPECT_FALSE(world.force(1).hasTech(CONST::TECHID::JI_L1));
    pass(1);
    EXPECT_TRUE(world.force(1).hasTech(CONST::TECHID::JI_L1));
    EXPECT_EQ(world.force(1).curReaserchTechId, CONST::TECHID::INVALID);

    const Log::Capture log;  // learning it again is a fault of the caller's, named, and goes on all the same
    startTechTask(world.city(1), CONST::TECHID::JI_L1, {&envoy()});
    EXPECT_THAT(log.errors, ElementsAre("??? duplicate tech:Halberd Drill"));
    EXPECT_EQ(world.force(1).curReaserchTechId, CONST::TECHID::JI_L1);
}

// The order's points are taken when the work begins, and not by the order besides.
TEST_F(Tasks, AnEngineOccupiesItsWorkshopAndTakesTheOrdersPointsOnce) {
    world.addFacility(CONST::SHESHITYPE::GONGFANG, {5, 11}, 1);
    world.start();
    // The length is taken from the task at once, since the task is gone when the work is finished.
    const int turns = startBingzhuangWpTask(world.city(1), CONST::WEAPON::CHONGCHE, {&envoy()}).pre_xuns;
    EXPECT_EQ(world.legion(1).mp, 80);
    // The only workshop is taken, so the second order is refused before it costs points.
    EXPECT_THROW(startBingzhuangWpTask(world.city(1), CONST::WEAPON::JINGLAN, {&world.hero(1)}),
                 std::logic_error);
    EXPECT_EQ(world.legion(1).mp, 80);
    pass(turns);
    EXPECT_EQ(world.city(1).stockOf(CONST::WEAPON::CHONGCHE), 1);
    EXPECT_EQ(world.facilityAt({5, 11}).assoTask, nullptr);
}

TEST_F(Tasks, EveryEnvoyComesHomeUsable) {
    world.start();
    Rng::rules().forceAll(1);  // every chance fails, so there is no debate
    // Each errand looks the envoy up when it is called and not when the table is built, since the
    // world is reloaded between them.
    const std::function<void()> errands[] = {
        [&] { startWJQinshan(envoy(), world.force(2)); },
        [&] { startWJTingzhan(envoy(), world.force(2), 0, 9); },
        [&] { startWJTongmeng(envoy(), world.force(2), 0); },
        [&] { startWJYuanjun(envoy(), world.city(2), world.city(3)); },
        [&] { startJLErhu(envoy(), world.force(2), world.force(1)); },
        [&] { startJLQuhu(envoy(), world.city(2)); },
        [&] { startJLLiuyan(envoy(), world.city(2)); },
        [&] { startDengyongTask(world.city(1), envoy(), world.hero(3)); },
        [&] { startDengyongTask(world.city(1), envoy(), world.hero(4)); },
    };
    for (const auto& start : errands) {
        // The position in the table names the failing errand. This needs start to be a reference
        // into the array, as a copy would have another address.
        SCOPED_TRACE(&start - errands);
        start();
        pass(1);
        world.saveAndReload();  // on his way back
        pass(1);
        // The same rhythm is expected of every errand: there after one turn, still busy after two,
        // free in his own city after three. No task may be left over, or the next errand would
        // start from a different state.
        EXPECT_FALSE(envoy().isFree());
        pass(1);
        EXPECT_TRUE(envoy().isFree());
        EXPECT_EQ(envoy().sheshiid, 1);
        EXPECT_TRUE(world.game().tasks.empty());
    }
}

// Even when every chance would succeed: the envoy is sent off, and the forces stay as they were.
TEST_F(Tasks, SettingOneForceAgainstAnotherNeverComesOff) {
    world.addForce(3);
    world.addCity(4, {14, 14}, 3);
    world.addHero(6, 4);
    world.editHero(2).zhi(95);  // far wiser than the courts he deceives
    world.start();
    Rng::rules().forceAll(0);
    startJLErhu(envoy(), world.force(2), world.force(3));
    // Taken after the order, so that only a reward for the outcome could change it.
    const int points = world.force(1).sp;
    pass(1);

    EXPECT_THAT(ports::transcript().texts("talk"), ElementsAre("TALK.TASK_CANCEL"));
    EXPECT_EQ(ports::transcript().count("msgbox"), 0);
    // Still the 50 of before, although every draw was in the envoy's favour.
    EXPECT_EQ(world.relation(2, 3).relation, 50);
    EXPECT_EQ(world.force(1).sp, points);
    ASSERT_NE(envoy().task, nullptr);
    EXPECT_EQ(envoy().task->type, CONST::TASKTYPE::MOVE);  // on his way home
}

TEST_F(Tasks, GoldComesBackWhenRefusedOrWhenTheHostIsGone) {
    // With a relation of 0 the offer is refused, and the gold must travel back.
    world.setRelation(1, 2, 0);
    world.start();
    Rng::rules().forceAll(1);
    startWJTongmeng(envoy(), world.force(2), 100);
    // The gold leaves the city with the order and not on arrival; two turns later it is back.
    EXPECT_EQ(world.city(1).gold, 4900);
    pass(2);
    EXPECT_EQ(world.city(1).gold, 5000);
    EXPECT_THAT(ports::transcript().texts("talk"),
                ElementsAre("TALK.TONGMENG_QUEST", "TALK.TONGMENG_ACT_FAILD", "TALK.TONGMENG_ANGRY"));

    // Gives the envoy time to be free again before he gets his second errand.
    pass(3);
    startWJQinshan(envoy(), world.force(2));
    // The host falls while the envoy is on the road. He must still come home, and the city end
    // with its full 5000.
    world.run([&] { LogicHelper::groupDead(world.force(2)); });
    pass(4);
    EXPECT_EQ(world.city(1).gold, 5000);
    EXPECT_TRUE(envoy().isFree());
}

// An offer without gold is made in the same words as one with, naming its sum of none.
TEST_F(Tasks, AnEnvoyWhoBringsNoGoldOffersItsNoneInTheUsualWords) {
    world.setRelation(1, 2, 0);
    world.start();
    Rng::rules().forceAll(1);  // refused, and no debate
    startWJTongmeng(envoy(), world.force(2), 0);
    pass(2);
    startWJTingzhan(envoy(), world.force(2), 0, 9);
    pass(2);
    // Holds the talks of both errands, so each offer is looked for among the others.
    const std::vector<std::string> talks = ports::transcript().texts("talk");
    EXPECT_THAT(talks, testing::Contains("TALK.TONGMENG_QUEST"));
    EXPECT_THAT(talks, testing::Contains("TALK.TINGZHAN_QUEST"));
}

TEST_F(Tasks, TravellersTurnBackFromALostCity) {
    world.start();
    startMoveTask(world.city(1), world.city(3), {&envoy()}, 1);
    // The city changes hands after he has set out. Five turns leave room for the road there, two
    // turns long, and the road back.
    world.city(3).setGroup(&world.force(2));
    pass(5);
    EXPECT_EQ(envoy().sheshiid, 1);
    EXPECT_TRUE(envoy().isFree());
}

// From the next city but one, and from the city itself: two journeys of their own.
TEST_F(Tasks, SummonedOfficersTravelEachOnHisOwnAndArriveApart) {
    world.start();
    const int points = world.legion(1).mp;
    startZhaohuanTask(world.city(3), {&envoy(), &world.hero(5)});
    // One order, but it takes 20 points for the two officers together.
    EXPECT_EQ(world.legion(1).mp, points - 20);
    ASSERT_TRUE(envoy().task && world.hero(5).task);
    EXPECT_NE(envoy().task, world.hero(5).task);
    // Officer 5 is in city 3 already, so his journey lasts 0 turns; the envoy has two stretches of
    // road before him. In one shared task the nearer man would have to wait for the other.
    EXPECT_THAT((std::array{envoy().task->pre_xuns, world.hero(5).task->pre_xuns}), ElementsAre(2, 0));

    const auto arrivals = [] { return ports::transcript().texts("addMsgItem"); };
    ports::transcript().clear();
    pass(1);
    EXPECT_THAT(arrivals(), ElementsAre("MSGLIST.HERO_MOVE"));
    EXPECT_EQ(world.hero(5).task, nullptr);
    EXPECT_NE(envoy().task, nullptr);
    pass(2);
    EXPECT_THAT(arrivals(), ElementsAre("MSGLIST.HERO_MOVE", "MSGLIST.HERO_MOVE"));
    // sheshiid holds the id of the facility that the city stands for, which is not the city's own
    // number.
    EXPECT_EQ(envoy().sheshiid, world.city(3).sheshi->id);
}

TEST_F(Tasks, AnOfficerWhoseTaskIsEndedFromOutsideIsNotStuck) {
    world.start();
    // Ended before a turn has passed. Both officers must find their way back to being free without
    // the task that would have brought them there.
    dismissTask(startDengyongTask(world.city(1), envoy(), world.hero(4)));
    startZhaohuanTask(world.city(1), {&world.hero(5)});
    dismissTask(*world.hero(5).task);
    pass(4);
    EXPECT_TRUE(envoy().isFree());
    EXPECT_TRUE(world.hero(5).isFree());
    // He came from city 3 and is in city 1 all the same, although his summons was ended.
    EXPECT_EQ(world.hero(5).sheshiid, 1);
}

// The names and the form of this text are what saves contain, so a change here would make older
// saves unreadable. Fields left at their default are not written. A value that is not text, or
// text that is not valid JSON, gives the defaults instead of an error.
TEST(TaskData, KeepsItsStoredForms) {
    EXPECT_EQ(PackAppendData({.gold = 500, .xuns = 9}), R"({"gold":500,"xuns":9})");
    EXPECT_EQ(UnPackAppendData(R"({"gold":500,"xuns":9})").xuns, 9);
    EXPECT_EQ(UnPackAppendData(7).gold, 0);
    EXPECT_EQ(UnPackAppendData("{broken").gold, 0);
}

}  // namespace
