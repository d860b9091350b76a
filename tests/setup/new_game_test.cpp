/*
 * Starts games in several ways and checks what each of them puts into the new game: a plain
 * scenario, one with custom forces, player heroes that join later, and a random deal. Custom
 * heroes and forces, player heroes, the server's patch and the forced random numbers are kept
 * outside the World object, so a test sets them up before the call that uses them. What is common
 * to the checks is that a game works on copies, so that neither the scenario nor the stored heroes
 * change with it.
 */
#include "setup/new_game.h"

#include <gmock/gmock.h>

#include "base/json_fields.h"
#include "base/random.h"
#include "base/scoped.h"
#include "base/translate.h"
#include "setup/custom_forces.h"
#include "setup/custom_heroes.h"
#include "setup/startup.h"
#include "state/store/library.h"
#include "support/world.h"

using namespace CONST;
using namespace Datacenter;

namespace {

// Cities 3 and 4 are given no owner, which leaves room for the custom forces and for the random
// deal.
struct NewGame : testing::Test {
    NewGame() {
        world.addTwoRealms();
        world.addCity(3, {14, 3});
        world.addCity(4, {14, 14});
    }

    static void makeCustomHeroes(int count) {
        // Each hero is stored before the next is made, because a new one takes the lowest free id.
        // They are numbered from 4500.
        for (int i = 0; i < count; ++i) addCustonHero(newCustomHero());
    }

    void dealRandomly(int forces, int heroes) {
        // The scenario is published but not started, since randomStory() fetches it by its id.
        world.publish();
        randomStory({.group_num = forces, .hero_num = heroes, .ref_story_id = World::kStoryId});
    }

    World world;
};

using RandomGame = NewGame;
using CustomHeroes = NewGame;

TEST_F(NewGame, SharesNothingWithItsScenario) {
    world.start();
    world.hero(1).Rename("Changed", "Name");
    world.city(1).setGold(1);
    // The second start must not see the changes above. Any record shared between game and scenario
    // would bring back the new name or the gold of 1.
    world.start();

    EXPECT_EQ(world.hero(1).Name(), "Hero1");
    EXPECT_EQ(world.city(1).gold, 5000);
    EXPECT_EQ(world.game().TurnGone(), 0);
}

TEST_F(NewGame, AMissingScenarioIsNamedInThePlayersLanguage) {
    Translate::setTable(R"({"SAVE.STORY_MISSING":{"zh":"剧本丢失:{0}","en":"Scenario {0} is missing"}})");
    Translate::setLanguage(LANG::EN);
    // The language is global, so it is set back however the test ends.
    const Finally chinese([] { Translate::setLanguage(LANG::ZHS); });
    try {
        loadStory(424242, false);
        ADD_FAILURE() << "a scenario that is not there was loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Scenario 424242 is missing");
    }
}

TEST_F(NewGame, OnlyBuiltInScenariosTakeTheServersResources) {
    storyPatch = std::make_shared<DataStory>();
    storyPatch->res[1].filename = "main.js";
    // Scenario 9 takes the patched resource while 100 and 1000 do not, so the limit for built-in
    // ones lies somewhere between 9 and 100.
    for (const auto& [sid, patched] : {std::pair{9, true}, {100, false}, {1000, false}}) {
        world.story().sid = sid;
        world.start();
        EXPECT_EQ(world.game().story->res.contains(1), patched) << sid;
    }
}

TEST_F(NewGame, CustomForcesGetCityHeroesAndRelations) {
    world.start();
    makeCustomHeroes(5);
    // Leader 4503 is not in the list of members, yet the city must hold him along with the other
    // three. The second force has no name and lists its own leader.
    addCustomGroup({newCustomGroup().id, 4503, "Xia", 3, 0xFF000000, {4500, 4501, 4502}});
    addCustomGroup({newCustomGroup().id, 4504, "", 4, 0x00FF0000, {4504}});
    loadStory(World::kStoryId, true);
    world.saveAndReload();

    const DataCity& city = world.city(3);
    EXPECT_EQ(city.group->Name(), "Xia");
    EXPECT_EQ(std::tuple(city.food, city.soldier, city.gold), std::tuple(22000, 18000, 5000));
    EXPECT_EQ(city.stockOf(WEAPON::JUNMA), 3000);
    EXPECT_EQ(city.getWorkHero(), world.heroes({4500, 4501, 4502, 4503}));
    EXPECT_EQ(world.hero(4503).state, HEROSTATE::MASTER);
    EXPECT_EQ(world.hero(4503).heroinfo->byear, 182);
    // The game gives its own copy a year of birth; the stored custom hero keeps 0 and can be used
    // again in another scenario.
    EXPECT_EQ(getCustomHero(4503)->heroinfo->byear, 0);
    // Four forces make 4 * 3 / 2 = 6 pairs.
    EXPECT_EQ(getRelations().size(), 6);
    EXPECT_EQ(world.relation(100, 101).relation, 50);
}

TEST_F(NewGame, PlayerHeroesArriveFreeAndAgedAsStored) {
    world.start();
    DataHero& stored = playerheros.emplace().heros.add(6000);
    stored.MakeCustomHero(6000);
    // For a stored hero this field holds an age, and it becomes a year only when he joins a game.
    stored.heroinfo->ayear = 20;

    Rng::rules().forceNext({0.0f, 0.3f});  // the first city, four years on
    AppendPlayerHeros();
    AppendPlayerHeros();  // the second time he is there already

    const HeroInfo& info = *world.hero(6000).heroinfo;
    // He appears in 204. Aged 20 then, he was born in 204 - 20 = 184, and his last year is 184 +
    // 100 = 284.
    EXPECT_EQ(std::tuple(info.ayear, info.byear, info.dyear), std::tuple(204, 184, 284));
    EXPECT_EQ(world.city(1).zaiyeherolist, world.heroes({6000}));
}

// The editor takes any whole number as the age; the dates it gives stop at the ends of their range.
TEST_F(NewGame, APlayerHeroOfAnyAgeGetsDatesWithinTheirRange) {
    world.start();
    constexpr int kMost = std::numeric_limits<int>::max();
    auto& stored = playerheros.emplace().heros;
    for (const auto& [id, age] : {std::pair{6001, -kMost}, {6002, kMost}}) {
        stored.add(id).MakeCustomHero(id);
        stored.find(id)->heroinfo->ayear = age;
    }
    // Each hero uses up two numbers, one for the city and one for the years, so two heroes need
    // four.
    Rng::rules().forceNext({0.0f, 0.3f, 0.0f, 0.3f});
    AppendPlayerHeros();
    const auto dates = [&](int id) {
        const HeroInfo& info = *world.hero(id).heroinfo;
        return std::tuple(info.ayear, info.byear, info.dyear);
    };
    // An age of -kMost would put the birth at 204 + kMost, beyond the range of int, so both later
    // dates stop at kMost. The opposite age gives 204 - kMost, which still fits.
    EXPECT_EQ(dates(6001), std::tuple(204, kMost, kMost));
    EXPECT_EQ(dates(6002), std::tuple(204, 204 - kMost, 304 - kMost));
}

TEST_F(RandomGame, DealsOneCityAndEqualHeroesToEachForce) {
    world.addForce(43).bandits().inactive();
    world.addForce(3).inactive();
    world.addFacility(SHESHITYPE::JIANLOU, {10, 10}, 1);
    world.addArmy(1, {12, 8}, {2});
    for (int id = 5; id <= 40; ++id) world.addHero(id, 3);
    world.addHero(716, 3);
    dealRandomly(30, 4);

    // Thirty forces are asked for, but only the three ordinary ones of the scenario are dealt. The
    // bandits are left out, though being inactive does not keep force 3 from taking part.
    EXPECT_THAT(world.game().groups.entries().keys(), testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(world.game().getPlayerNumber(), 1);
    EXPECT_EQ(getRelations().size(), 3);
    for (const DataGroup* force : getGroups()) {
        ASSERT_EQ(force->getCitys().size(), 1);
        EXPECT_EQ(force->getCitys()[0]->getFreeHeroCount(), 4);
        EXPECT_EQ(force->master->state, HEROSTATE::MASTER);
        EXPECT_GE(force->getCitys()[0]->soldier, 8000);
    }
    // Heroes left over from the deal belong to no force. They must not have appeared yet, but
    // still need a place that is part of a city.
    for (const DataHero* hero : getHeros([](const DataHero& hero) { return !hero.group; })) {
        EXPECT_FALSE(hero->isAppear());
        EXPECT_TRUE(hero->sheshi->building);
    }
    EXPECT_EQ(getHero(716), nullptr);
    EXPECT_EQ(world.facility(1000).groupid, 0);
}

TEST_F(RandomGame, MakesDoWithFewHeroesAndFollowsItsSeed) {
    const auto dealt = [&](int seed) {
        // Seeding comes right before the deal, so the text of the whole game depends on the seed
        // alone.
        Rng::seedAll(seed);
        dealRandomly(0, 20);
        return toJsonText(world.game());
    };
    EXPECT_EQ(dealt(7), dealt(7));
    EXPECT_NE(dealt(7), dealt(8));
    // Twenty heroes for each force are asked for, but the scenario has only four, which makes two
    // each.
    EXPECT_EQ(world.force(1).heros.size(), 2);
    EXPECT_EQ(world.force(2).heros.size(), 2);
}

TEST_F(CustomHeroes, EditingKeepsTiesAndDeletingCutsThem) {
    makeCustomHeroes(8);
    EXPECT_TRUE(isCustomHeroFull());
    getCustomHero(4505)->heroinfo->faid = 4502;

    DataHero draft = CloneHero(*getCustomHero(4502));
    draft.Rename("New", "Name");
    // The draft is a copy: renaming it leaves the stored hero alone until replaceCustomHero() puts
    // it in his place.
    EXPECT_EQ(getCustomHero(4502)->Name(), "新武将");
    replaceCustomHero(std::move(draft));
    saveCustomHero();
    loadCustomHeros();
    EXPECT_EQ(getCustomHero(4502)->Name(), "NewName");
    EXPECT_EQ(getCustomHero(4505)->Faid(), 4502);

    delCustomHero(4502);
    // The tie has to be cut because id 4502 is free again. Otherwise the next hero created would
    // become the father of 4505.
    EXPECT_EQ(getCustomHero(4505)->Faid(), 0);
    EXPECT_EQ(genCustomHeroId(), 4502);
}

}  // namespace
