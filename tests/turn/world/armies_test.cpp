// The turn's updates that lean on combat and on the computer's plans.
#include "turn/world/armies.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ports/windowless/answers.h"
#include "support/world.h"
#include "turn/world/facilities.h"
#include "turn/world/talent_search.h"

namespace {

using namespace TurnLoop;
using CONST::ARMYSTATE;
using CONST::SKILLID;

// So does a state that only a script can give, which the game takes for a disorder.
TEST(Armies, ConfusionOutlastsItsCountAndCostsTheTurnOfRecovery) {
    for (const ARMYSTATE state : {ARMYSTATE::CONFUSE, ARMYSTATE{3}}) {
        SCOPED_TRACE(static_cast<int>(state));
        World world;
        world.addTwoRealms();
        world.addArmy(1, {9, 4}, {2}).state(state, 2);
        world.start();
        for (int turn = 0; turn < 2; ++turn) world.run(updateArmy);
        EXPECT_EQ(world.army(1).state, state);

        // The count of 2 covers the two updates above, and the third ends the state. That update
        // leaves the army marked as acted, so it loses the turn in which it recovers, and the
        // fourth clears the mark.
        world.run(updateArmy);
        EXPECT_EQ(world.army(1).state, ARMYSTATE::NORMAL);
        EXPECT_TRUE(world.army(1).acted);
        world.run(updateArmy);
        EXPECT_FALSE(world.army(1).acted);
    }
}

TEST(Armies, AMusicStageCheersFriendsInGoodOrder) {
    World world;
    world.addTwoRealms();
    world.editHero(2).skill(SKILLID::SIXIANG);
    for (const int id : {5, 6}) world.addHero(id, 1);
    world.addFacility(CONST::SHESHITYPE::JUNYUETAI, {12, 4}, 1);
    world.addArmy(1, {12, 3}, {2}).morale(50);
    world.addArmy(2, {12, 5}, {5}).morale(95);
    world.addArmy(3, {12, 6}, {6}).morale(50).state(ARMYSTATE::CONFUSE);
    world.addArmy(4, {12, 2}, {4}).morale(50);
    world.start();
    world.run(updateSheshiEffect);

    // Army 1 gains 20, from 50 to 70, and army 2 stops at the ceiling of 100. Army 3 is friendly
    // but confused, and army 4 is led by hero 4 of the other realm, so both keep their 50.
    const std::array morale{world.army(1).qili, world.army(2).qili, world.army(3).qili, world.army(4).qili};
    EXPECT_THAT(morale, testing::ElementsAre(70, 100, 50, 50));
}

TEST(TalentSearch, TheContestDecidesWhetherTheRecluseServes) {
    struct Case {
        bool permitted;
        int officerWu;
        int recluseWu;
        CONST::HEROSTATE outcome;
    };
    using enum CONST::HEROSTATE;
    // The officer needs a wu of at least 70 to try. With 70 he gets a contest and loses it to 110,
    // while 69 against a mere 20 leaves the recluse in WEIFAXIAN, just as a refused permission
    // does.
    for (const Case c : {Case{true, 100, 20, YIBAN}, Case{true, 70, 110, ZAIYE},
                         Case{false, 100, 20, WEIFAXIAN}, Case{true, 69, 20, WEIFAXIAN}}) {
        World world;
        world.addTwoRealms();
        world.editHero(2).wu(c.officerWu);
        world.addHero(5, 1).unattached(WEIFAXIAN).wu(c.recluseWu).zhi(10);
        world.start();
        ports::answers().confirm = {c.permitted};
        world.run([&] { checkAutoFindHero(world.force(1)); });

        EXPECT_EQ(world.hero(5).state, c.outcome) << c.officerWu << " against " << c.recluseWu;
        // A lost contest is the one outcome here that puts him on force 1's deny list.
        EXPECT_EQ(world.hero(5).inDengyongDeny(1), c.outcome == ZAIYE);
    }
}

}  // namespace
