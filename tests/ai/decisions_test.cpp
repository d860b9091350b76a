// The decisions that the computer makes for every force.
#include <gmock/gmock.h>

#include "ai/decisions/appointments.h"
#include "ai/decisions/captives.h"
#include "ai/decisions/hero_ratings.h"
#include "ai/decisions/homecoming.h"
#include "ai/decisions/legion_policy.h"
#include "ai/graph/ai_building.h"
#include "ai/planning/supply_balance.h"
#include "base/random.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "setup/consistency.h"
#include "support/world.h"

namespace {

using namespace AIHelper;
using namespace CONST;

class Decisions : public testing::Test {
protected:
    // Runs before each test. Tests add their own heroes and buildings to the two realms first and
    // call world.start() only when everything is in place.
    Decisions() { world.addTwoRealms(); }

    World world;
};

TEST_F(Decisions, TheAdviserIsTheCleverestButNotTheRuler) {
    world.editHero(1).zhi(99);
    world.addHero(5, 1).zhi(90).zheng(60);
    world.addHero(6, 1).zhi(90).zheng(61);
    world.addHero(7, 1).zhi(90).zheng(61);
    world.start();
    // Heroes 5, 6 and 7 tie at zhi 90. Zheng 61 then puts 6 and 7 ahead of 5, and the lower id
    // settles the tie that is left. Hero 1, the ruler, is passed over in spite of his 99.
    EXPECT_EQ(selectJunshi(world.force(1)), &world.hero(6));
}

TEST_F(Decisions, TheRulerLeadsHisLegionButGovernsOnlyWhenAtHome) {
    world.editHero(2).tong(99);
    world.editForce(1).rank(JUEWEI::WANG);
    world.addHero(5, 1).office(TestOffice::Colonel);
    // Puts the ruler in the field, so city 1 has to find another governor while legion 1 still has
    // him as leader.
    world.addArmy(1, {12, 4}, {1});
    world.start();
    EXPECT_EQ(selectLeader(world.legion(1)), &world.hero(1));
    // Hero 5 comes first here through his office, although hero 2 has a tong of 99.
    EXPECT_EQ(selectLeader({&world.city(1), &world.city(2)}), &world.hero(5));
    EXPECT_EQ(selectTaishou(world.city(1)), &world.hero(5));
    EXPECT_EQ(selectTaishou(world.city(2)), &world.hero(3));
}

TEST_F(Decisions, SuccessionGoesByDesignationThenBloodThenMerit) {
    world.editHero(2).merit(900);
    world.addHero(5, 1).father(1);
    world.addHero(6, 1);
    world.addHero(7, 2).captiveFrom(1);
    world.start();
    const DataGroup& force = world.force(1);
    // Without a predecessor there is nobody to be the child of, so hero 2 with his 900 merit is
    // chosen. With hero 1 as predecessor, his son, hero 5, goes first.
    EXPECT_EQ(selectMaster(force, nullptr), &world.hero(2));
    EXPECT_EQ(selectMaster(force, &world.hero(1)), &world.hero(5));
    // The list is tried in order until an entry can rule. That entry, hero 6, goes ahead of both
    // the son and the hero with the most merit.
    force.groupfix->premasters = {99, 4, 7, 6};  // unknown, foreign, captive, fit
    EXPECT_EQ(selectMaster(force, &world.hero(1)), &world.hero(6));
}

TEST_F(Decisions, TheWayBackLeadsHomeOrToTheNearestBuildingOfTheLegionOrForce) {
    world.addGate(11, {16, 8}, 1);
    world.addFacility(SHESHITYPE::GENJUDI_ZEI, {12, 15}, 1);
    world.addArmy(1, {20, 2}, {2});
    world.start();
    EXPECT_EQ(selectBackBuilding(world.army(1)), &world.city(1));
    world.army(1).setSheshi(&world.facility(1000));  // a camp is no building
    EXPECT_EQ(selectBackBuilding(world.army(1)), &world.building(11));

    // Leaves legion 1 without the gate. The last argument names the legion: 1 finds city 1, while
    // 3, which holds nothing, falls back to the buildings of force 1. Force 9 has none, so the
    // answer is null although legion 1 does hold a city.
    world.building(11).subgroupid = 2;
    EXPECT_EQ(selectBackBuilding(2, 1, 1), &world.city(1));
    EXPECT_EQ(selectBackBuilding(2, 1, 3), &world.building(11));
    EXPECT_EQ(selectBackBuilding(2, 9, 1), nullptr);
}

TEST_F(Decisions, RatingsFavourTheOutstanding) {
    // The points pin the bend of the curve: -5 is held at 0 and 50 counts as itself, but from 90
    // to 120 the rating climbs by 500.
    for (const auto& [value, rating] : {std::pair{-5, 0}, {50, 50}, {76, 75}, {90, 187}, {120, 687}}) {
        EXPECT_EQ(hero5wCurve(value), rating);
    }
    world.editHero(2).wu(100).skill(SKILLID::FEIJIANG);
    world.start();
    calcHeroWarValue(world.hero(2));
    calcHeroNeizhengValue(world.hero(2));
    // The ratings are stored on the hero and not returned, so both calculations must run first.
    // The addends come to 707.
    EXPECT_EQ(world.hero(2).ai_war_value, 70 + 387 + 250);
    EXPECT_EQ(world.hero(2).ai_neizheng_value, 140);
}

TEST_F(Decisions, ACaptivesFateHangsOnTheScriptKinFeelingsAndRank) {
    struct Script : ports::ScriptPort {
        std::optional<int> Handle_CalcCaptiveResult(int, int) override { return answer; }
        int answer = 2;  // recruiting is not the script's to decide
    } script;
    world.start();
    const ports::Plug<ports::ScriptPort> plug(script);
    const auto fateOf = [&](int heroid) { return armyProcZhanfu(world.heroes({3, 4}), world.hero(heroid)); };
    // Fixes the random draws, so that from here on only the changed feelings, kinship and script
    // answer can change the fate.
    Rng::rules().forceAll(0.15f);
    EXPECT_EQ(fateOf(1), ZHANFU_RS::RELEASE);
    world.hero(3).heroinfo->hatehero = {2};
    EXPECT_EQ(fateOf(2), ZHANFU_RS::FULU);
    // Hero 3's hatred alone left the captive FULU; with hero 4 hating him too, he is killed. The
    // faid set next outweighs that hatred again.
    world.hero(4).heroinfo->hatehero = {2};
    EXPECT_EQ(fateOf(2), ZHANFU_RS::KILL);
    world.hero(4).heroinfo->faid = 2;
    EXPECT_EQ(fateOf(2), ZHANFU_RS::FULU);
    // The plug refers to the script object itself, so a new answer takes effect at once. Unlike 2,
    // the answer 0 is final and overrides the captors' feelings.
    script.answer = 0;
    EXPECT_EQ(fateOf(2), ZHANFU_RS::RELEASE);
}

TEST_F(Decisions, ALegionFollowsANewRulerAndGivesUpAFallenTarget) {
    world.editBuilding(1).province(3);
    world.start();
    DataSubGroup& legion = world.legion(1);
    world.hero(1).heroinfo->zhanlue = ZHANLUE::DIFANGTONGYI;
    refreshSubgroupFangzhen(legion, true);
    EXPECT_EQ(legion.fangzheng1, SB_FANGZHEN::DIFANGGONGLUE);
    EXPECT_EQ(legion.targetid1, 2);

    // targetid1 still holds 2 from the refresh above, and this policy reads it as a force. The
    // policy therefore stands while force 2 is active, and the target is cleared to 0 once it is
    // not.
    legion.fangzheng1 = SB_FANGZHEN::SHILIGONGLUE;
    refreshAISubgroupFangzhen_Shiligonglue(legion);
    EXPECT_EQ(legion.fangzheng1, SB_FANGZHEN::SHILIGONGLUE);
    world.force(2).active = false;
    refreshAISubgroupFangzhen_Shiligonglue(legion);
    EXPECT_EQ(legion.fangzheng1, SB_FANGZHEN::ZHONGHUATONGYI);
    EXPECT_EQ(legion.targetid1, 0);
}

TEST_F(Decisions, SharingOutALegionsStoresHasItsForceCountedAgain) {
    // 1001 cannot be split without a remainder: two shares rounded down lose one piece, which
    // leaves 1000.
    world.editBuilding(1).gold(1001).soldiers(1000);
    world.addCity(5, {5, 14}, 1).gold(0).soldiers(2000);
    world.start();
    AIBuilding first(world.city(1));
    AIBuilding second(world.city(5));

    AI::doResourceEqualize(world.legion(1), {&first, &second});
    EXPECT_EQ(world.city(1).gold + world.city(5).gold, 1000);  // what is shared out in parts is rounded down
    // The lost piece lowers what the force owns, so a total remembered from before the sharing
    // would now disagree and be counted here.
    EXPECT_EQ(Datacenter::check_caches(), 0);
}

}  // namespace
