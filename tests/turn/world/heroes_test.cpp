// What the passing turns do to heroes.
#include "turn/world/heroes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/random.h"
#include "ports/windowless/transcript.h"
#include "rules/effects/hero_moves.h"
#include "support/world.h"
#include "turn/world/escapes.h"
#include "turn/world/lives.h"

namespace {

using namespace TurnLoop;
using CONST::HEROSTATE;
using testing::ElementsAre;

auto diesIn(int year) {
    return [=](HeroInfo& hero) { hero.dyear = year; };
}

TEST(Heroes, AppearInTheirYearAndAreListedOnce) {
    World world;
    world.addTwoRealms();
    const auto appearsIn = [](int year) { return [=](HeroInfo& hero) { hero.ayear = year; }; };
    // Year 200 has come and 201 has not, so hero 5 appears and hero 6 keeps waiting. Hero 7 is in
    // WEIFAXIAN from the start and should stay as he is.
    world.addHero(5, 1).unattached(HEROSTATE::WEIDENGCHANG).info(appearsIn(200));
    world.addHero(6, 1).unattached(HEROSTATE::WEIDENGCHANG).info(appearsIn(201));
    world.addHero(7, 1).unattached(HEROSTATE::WEIFAXIAN).info(appearsIn(190));
    // His followid of 3 ties hero 8 to the ruler of realm 2, so on appearing he joins force 2
    // although he was placed in city 1.
    world.addHero(8, 1).unattached(HEROSTATE::WEIDENGCHANG).info(appearsIn(200)).info([](HeroInfo& hero) {
        hero.followid = 3;
    });
    world.start();
    // A second update would list hero 7 again if entries were added without a check; ElementsAre
    // below accepts him exactly once.
    for (int i = 0; i < 2; ++i) world.run([] { updateHero(true); });

    EXPECT_EQ(world.hero(5).state, HEROSTATE::ZAIYE);
    EXPECT_EQ(world.hero(6).state, HEROSTATE::WEIDENGCHANG);
    EXPECT_THAT(world.city(1).weifaxianlist, ElementsAre(&world.hero(7)));
    EXPECT_EQ(world.hero(8).groupid, 2);
}

TEST(Heroes, HealOnlyIndoors) {
    World world;
    world.addTwoRealms();
    // Hero 2 leads an army in the field while hero 1 stays in city 1, and that decides which of
    // them heals and may act again.
    world.addArmy(1, {9, 4}, {2});
    world.start();
    for (const int id : {1, 2}) world.hero(id).hurt_xuns = 1;
    world.hero(1).acted = true;
    world.run([] { updateHero(false); });

    EXPECT_EQ(world.hero(1).hurt_xuns, 0);
    EXPECT_FALSE(world.hero(1).acted);
    EXPECT_EQ(world.hero(2).hurt_xuns, 1);
    EXPECT_TRUE(world.hero(2).acted);
    EXPECT_THAT(ports::transcript().texts("msgbox"), ElementsAre("MSG.HURT_RESTORATION"));
}

// Fathers are serving men from 45 outside the bandits; each here has a wife and every chance succeeds.
TEST(Lives, OnlyServingMenFromFortyFiveOutsideTheBanditsBecomeFathers) {
    World world;
    world.addTwoRealms();
    world.addForce(3).bandits();
    world.addCity(3, {14, 3}, 3);
    // Each man but hero 5 breaks one condition: hero 2 is a year short, hero 7 serves the bandits
    // and hero 8 serves nobody, the last two being old enough at 50.
    const std::pair<int, int> ageOf[] = {{2, 44}, {5, 45}, {7, 50}, {8, 50}};
    world.addHero(5, 1);
    world.addHero(7, 3);                                      // a bandit
    world.addHero(8, 1).unattached(CONST::HEROSTATE::ZAIYE);  // serves nobody
    for (const auto& [father, age] : ageOf) {
        world.editHero(father).info([age](HeroInfo& hero) {
            hero.fnames = {{"zh", "曹"}};
            hero.byear = World::kStartYear - age;
        });
        world.addHero(father + 10, 1).female().spouse(father);
    }
    world.start();
    Rng::rules().forceAll(0);
    world.run(updateNewHeroBorn);

    std::vector<int> fathers;
    for (const auto& [father, age] : ageOf)
        if (!world.hero(father).childrenlist.empty()) fathers.push_back(father);
    EXPECT_THAT(fathers, ElementsAre(5));
}

TEST(Lives, TheHeirIsChosenAmongTheSurvivorsOfTheMonth) {
    World world;
    world.addTwoRealms();
    world.editHero(2).info(diesIn(201));
    world.editHero(3).info(diesIn(200));
    // Merit 9000 gives hero 4 a strong claim, yet he dies in the same month as the ruler. An heir
    // picked before the month's deaths are settled could be him, and the force would be left with
    // a dead master.
    world.editHero(4).info(diesIn(200)).merit(9000);
    // His 195 plus the ten years gives 205, so hero 5 outlives the month and is there to inherit.
    world.addHero(5, 2).info(diesIn(195)).info([](HeroInfo& hero) { hero.dreason = 1; });  // ten years more
    world.start();
    Rng::rules().forceAll(0.3f);
    world.run(updateHeroDeadPerMonth);

    EXPECT_TRUE(world.hero(3).isDead() && world.hero(4).isDead());
    EXPECT_EQ(world.force(2).master, &world.hero(5));
    EXPECT_FALSE(world.hero(2).isDead());
    EXPECT_THAT(ports::transcript().texts("msgbox"),
                testing::IsSupersetOf({"MSG.HERO_WILL_DEAD", "MSG.MASTER_DEAD"}));
}

// The same words for every ruler, a force named after him included.
TEST(Lives, ARulersDeathNamesHisForceAndHimWhateverItsName) {
    for (const char* forceName : {"", "Wei"}) {
        World world;
        world.addTwoRealms();
        world.editHero(3).info(diesIn(200));
        world.editHero(4).info(diesIn(200));
        world.addHero(5, 2);  // the heir
        world.start();
        DataGroup& force = world.force(2);
        // The ruler's name is read before the update, because he dies in it and the force passes
        // to another master.
        force.groupName = *forceName ? forceName : force.master->Name();
        Rng::rules().forceAll(0.3f);
        world.run(updateHeroDeadPerMonth);
        EXPECT_THAT(ports::transcript().texts("msgbox"), testing::Contains("MSG.MASTER_DEAD")) << forceName;
        EXPECT_THAT(ports::transcript().texts("addMsgItem"), testing::Contains("MSGLIST.MASTER_DEAD"))
            << forceName;
        resetGameState();
    }
}

TEST(Lives, AForceThatLosesEveryLegionAtOnceFallsOnce) {
    World world;
    world.addTwoRealms();
    world.addForce(3);
    world.addCity(3, {14, 3}, 3);
    // City 4 is held by the second legion of force 3, so the deaths of heroes 5 and 6 strike both
    // legions in the same update.
    world.addCity(4, {14, 14}).owner(3, 2);
    world.addHero(5, 3).info(diesIn(200));
    world.addHero(6, 4).info(diesIn(200));
    world.start();
    // Taken before the update, so that removed() is asked of the object that stood for the force
    // and not of a lookup made after its fall.
    const DataGroup& fallen = world.force(3);
    Rng::rules().forceAll(0.3f);
    world.run(updateHeroDeadPerMonth);

    EXPECT_TRUE(fallen.removed());
    const std::vector<std::string> shown = ports::transcript().texts("msgbox");
    // A set drops repeats, so equal sizes mean that no text was shown twice, as it would be if
    // each lost legion announced the fall.
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), shown.size());
}

TEST(Escapes, OnlyTheThreeLongestHeldGetAway) {
    World world;
    world.addTwoRealms();
    // Time held equals the id, so 8, 7 and 6 go first and use up the turn's three escapes. Hero 5
    // stays although the same draw of 0 lets the others out.
    for (const int id : {5, 6, 7, 8})
        world.addHero(id, 1).captiveFrom(2).with([=](DataHero& hero) { hero.fulu_xuns = id; });
    world.start();
    Rng::rules().forceAll(0);
    world.run(updateFuluEscapePerXun);

    EXPECT_THAT(world.city(1).fululist, ElementsAre(&world.hero(5)));
    EXPECT_TRUE(world.hero(8).isWork());
    EXPECT_EQ(world.hero(8).sheshiid, 2);
    EXPECT_EQ(ports::transcript().count("talk"), 3);
}

// He says he has got away, and stays where he is: his attempt is spent, and one of the turn's three with it.
TEST(Escapes, ACaptiveWithNowhereToGoSaysSoButStaysAndUsesAnEscape) {
    World world;
    world.addTwoRealms();
    for (const int id : {5, 6, 7, 8})
        world.addHero(id, 1).captiveFrom(2).with([=](DataHero& hero) { hero.fulu_xuns = id; });
    world.start();
    // With city 2 taken from its force, the captives' side has no city left to receive them.
    world.city(2).setGroup(nullptr);
    Rng::rules().forceAll(0);
    world.run(updateFuluEscapePerXun);

    for (const int id : {5, 6, 7, 8}) {
        EXPECT_TRUE(world.hero(id).isFulu()) << id;
        // Heroes 6, 7 and 8 have spent their attempt. Hero 5, the shortest held, got none because
        // the three were used up, so he alone is not marked as acted.
        EXPECT_EQ(world.hero(id).acted, id != 5) << id;
    }
    EXPECT_THAT(ports::transcript().texts("talk"),
                ElementsAre("TALK.FULU_ESCAPED", "TALK.FULU_ESCAPED", "TALK.FULU_ESCAPED"));
}

TEST(Escapes, ARulerComesHomeAsRuler) {
    World world;
    world.addTwoRealms();
    world.start();
    LogicHelper::fulu2Building(world.hero(3), world.city(1));
    Rng::rules().forceAll(0);
    world.run(updateFuluEscapePerXun);

    EXPECT_EQ(world.hero(3).state, HEROSTATE::MASTER);
    EXPECT_EQ(world.city(2).taishouid, 3);
}

}  // namespace
