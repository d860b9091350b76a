// A year of one city, governed through nothing but the menus. Its neighbours do not stir.
#include "base/random.h"
#include "commands_fixture.h"
#include "state/store/group_relation.h"
#include "turn/new_turn.h"

using namespace CONST;
using namespace press;

namespace {

constexpr int kTurnsPerYear = 36;

class Reign : public Commands {
protected:
    // Runs the whole turn and then makes force 1 current again, so that the next commands are the
    // player's.
    void endTurn() {
        world.run([] { TurnLoop::nextXun(false); });
        Datacenter::curGroup = &world.force(1);
        ++m_turns;
    }

    /// False when the year ends first.
    bool endTurnsUntil(const std::function<bool()>& done) {
        while (!done() && m_turns < kTurnsPerYear) endTurn();
        // Asked once more, because the condition may have come true in the very last turn.
        return done();
    }

    // Fails if the command is refused or the year runs out. Waiting for the first builder as well
    // as the building lets the same team be sent out again.
    bool developed(int type, GridXY plot, const std::vector<int>& builders) {
        ports::commandAnswers().tile = {plot};
        return command(kDevelop, KaifaRs{type, world.heroes(builders)}) &&
               endTurnsUntil([&] { return world.facilityAt(plot).comp && world.hero(builders[0]).isFree(); });
    }

    int m_turns = 0;
};

// Plays one connected campaign, in which each stage relies on the one before. Assertions guard the
// steps without which the rest would make no sense.
TEST_F(Reign, DevelopsArmsAlliesAndTakesANeighbourWithinAYear) {
    world.editHero(1).attributes(95, 95, 90, 90, 95);
    world.editHero(2).attributes(70, 70, 95, 95, 95);
    world.editBuilding(1).soldiers(4000).gold(9000).with(
        [](DataBuilding& city) { city.asCity()->bingyi = 9000; });
    world.editBuilding(2).soldiers(600).morale(30);
    world.addHero(6, 1).unattached();
    world.addCity(4, {24, 22}, 2);
    world.addHero(8, 4);
    world.addForce(3);
    world.addCity(3, {5, 22}, 3);
    world.addHero(7, 3);
    world.setRelation(1, 3, 100);
    world.start();
    DataCity& city = world.city(1);

    // Settles the next roll, so that recruiting hero 6 does not depend on luck.
    Rng::rules().forceNext({0});
    ASSERT_TRUE(command(kRecruit, RecruitChoice{&world.hero(2), &world.hero(6)}));
    EXPECT_EQ(world.hero(6).groupid, 1);
    endTurn();

    ASSERT_TRUE(developed(SHESHITYPE::BINGSHEL1, {4, 11}, {1, 2, 5}));
    ASSERT_TRUE(developed(SHESHITYPE::DUANYECHANGL1, {5, 11}, {1, 2, 5}));

    ASSERT_TRUE(command(kConscript, ZhengbingRs{2000, world.heroes({5})}));
    EXPECT_EQ(city.soldier, 6000);
    ASSERT_TRUE(command(kProduce, BingzhuangRs{WEAPON::QIANG, world.heroes({1})}));
    endTurn();

    // The envoy's answer is not immediate, so turns pass until the relation changes.
    ASSERT_TRUE(command(kAlly, EnvoyChoice{&world.hero(2), &world.force(3), 3000}));
    ASSERT_TRUE(endTurnsUntil([] { return DataHelper::getGroupRelation(1, 3) == GROUPRELATION::ALLIED; }));
    // Enough QIANG for each of the 5000 soldiers who march below.
    while (city.stockOf(WEAPON::QIANG) < 5000) {
        ASSERT_TRUE(command(kProduce, BingzhuangRs{WEAPON::QIANG, world.heroes({1, 5, 6})}));
        endTurn();
    }

    ports::commandAnswers().tile = {GridXY{9, 8}};
    ports::commandAnswers().menu = {kStandBy};
    ASSERT_TRUE(command(
        kMarch,
        ArmyChoice{.herolist = world.heroes({1, 5}), .soldier = 5000, .food = 20000, .wp_l = WEAPON::QIANG}));
    // Three legs, one each turn, bring the army from column 9 to column 20, within reach of city 2
    // at column 24.
    for (const GridXY camp : {GridXY{13, 8}, {17, 8}, {20, 8}}) {
        endTurn();
        ASSERT_TRUE(order(1, {camp}, {kStandBy}));
    }
    while (world.city(2).groupid == 2 && m_turns < kTurnsPerYear) {
        endTurn();
        // The first tap is where the army stands, the second what it attacks. The order is
        // repeated each turn until the city falls.
        ASSERT_TRUE(order(1, {GridXY{22, 8}, GridXY{23, 8}}, {kAttack}));
    }
    EXPECT_EQ(world.city(2).groupid, 1);

    // Plays out the remaining turns, so that the calendar and the conquest are checked after
    // exactly 36.
    endTurnsUntil([&] { return m_turns == kTurnsPerYear; });
    EXPECT_EQ(world.setting().year, 201);
    EXPECT_EQ(world.force(1).getCitys().size(), 2u);
}

}  // namespace
