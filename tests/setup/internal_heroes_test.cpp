/*
 * Checks that the id for the next internal hero is the lowest free one, however the tables holding
 * the ids were changed before. A case is a list of steps run on a fresh World; after each step
 * genInternalHeroId is compared with the ids written in the case and with a plain search by
 * lowestFree. The steps work on curGame, whose scenario and optional patch each hold a herofix
 * table, and an id is free only if neither has it.
 */
#include <functional>

#include <gmock/gmock.h>

#include "setup/custom_heroes.h"
#include "setup/saves.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "support/world.h"

using namespace Datacenter;
using testing::ElementsAreArray;

namespace {

constexpr int kSlot = 1;

// Takes the ids in this table alone; no hero enters the game.
void holdInfos(DataStory& table, std::initializer_list<int> ids) {
    for (const int id : ids) table.herofix.set(id, std::make_shared<HeroInfo>());
}

// As when a hero leaves the game with his record.
void freeInfo(int id) {
    // The hero may be absent, as when only his record was put in, so he is looked up before he is
    // removed.
    if (curGame->heros.find(id)) curGame->heros.remove(id);
    curGame->story->herofix.erase(id);
    if (curGame->storypacth) curGame->storypacth->herofix.erase(id);
}

// What the id of the next hero is by its definition: the lowest from 5000 that neither table holds.
int lowestFree() {
    // The patch can be null, and then the scenario's table alone decides.
    const DataStory* patch = curGame->storypacth.get();
    int id = CONST::HERO::CUSTOM_STORY_HERO_ID_FROM;
    while (curGame->story->herofix.contains(id) || (patch && patch->herofix.contains(id))) ++id;
    return id;
}

using Step = std::function<void()>;

const Step addHero = [] { newInternalHero(); };

struct Case {
    const char* name;
    std::vector<Step> steps;
    // Needs one entry for each step, as the whole lists are compared.
    std::vector<int> ids;  // the next hero's id after each step
};

// Each step changes the tables as the game, a load or a scenario can, and the next id is asked after each.
const Case kCases[] = {
    {"heroes come in turn past those of the scenario and the patch",
     {[] { holdInfos(*curGame->story, {5000, 5001}); },
      [] { holdInfos(PrepareStoryPatch(*curGame), {5002}); }, addHero, addHero},
     {5002, 5003, 5004, 5005}},
    {"a hole among the scenario's ids is filled first",
     {[] { holdInfos(*curGame->story, {5000, 5002}); }, addHero, addHero},
     {5001, 5003, 5004}},
    {"an id taken out of the tables is given again",
     {addHero, addHero, addHero, [] { freeInfo(5001); }, addHero, [] { freeInfo(5000); }},
     {5001, 5002, 5003, 5001, 5003, 5000}},
    {"a patch that comes later with ids of its own",
     {[] {}, [] { curGame->storypacth = std::make_shared<DataStory>(); },
      [] { holdInfos(*curGame->storypacth, {5000, 5001}); }, addHero,
      [] { holdInfos(*curGame->storypacth, {5003}); }},
     {5000, 5000, 5002, 5003, 5004}},
    {"a patch put in the place of another that held fewer",
     {[] { holdInfos(PrepareStoryPatch(*curGame), {5000, 5001, 5002}); },
      [] {
          // The new patch holds four ids where the old one held three, yet it lacks 5000. The
          // answer must fall from 5003 back to 5000, so a larger table does not mean that lower
          // ids are still taken.
          curGame->storypacth = std::make_shared<DataStory>();
          holdInfos(*curGame->storypacth, {5001, 5003, 5004, 5005});
      }},
     {5003, 5000}},
    {"a scenario put in the place of another that held fewer",
     {[] { holdInfos(*curGame->story, {5000, 5001, 5002}); },
      [] {
          auto replaced = std::make_shared<DataStory>();
          // Starts from the records of the old scenario, then loses 5001 and gains two higher ids.
          // The table has grown by one, but the next id drops from 5003 to 5001.
          replaced->herofix = curGame->story->herofix;
          replaced->herofix.erase(5001);
          holdInfos(*replaced, {5009, 5010});
          curGame->story = replaced;
      }},
     {5003, 5001}},
    {"a load brings the tables of the saved game",
     {addHero, addHero, [] { tasks::run([] { saveAsync(kSlot); }); }, addHero, addHero,
      [] { loadSave(kSlot); }, addHero},
     {5001, 5002, 5002, 5003, 5004, 5002, 5003}},
};

TEST(InternalHeroes, TheNextIdIsTheLowestFreeFromTheFirstHoweverTheTablesChanged) {
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        // A new world for each case, so that heroes and tables of the one before do not take ids
        // in this one.
        World world;
        world.addTwoRealms();
        world.start();
        std::vector<int> given;
        std::vector<int> defined;
        for (const Step& step : test.steps) {
            step();
            // Asking does not reserve the id: steps that leave the tables' ids alone get the same
            // answer again, as 5002 before and after the save.
            given.push_back(genInternalHeroId());
            defined.push_back(lowestFree());
        }
        EXPECT_THAT(given, ElementsAreArray(test.ids));
        // Holds the written ids against the definition too, so a mistake in a case's list is told
        // apart from one in genInternalHeroId.
        EXPECT_THAT(defined, ElementsAreArray(test.ids));
    }
}

TEST(InternalHeroes, AHeroAddedInPlayTakesTheIdAndEntersTheGameTheScenarioAndThePatch) {
    World world;
    world.addTwoRealms();
    world.start();
    // With 5000 taken by the scenario, the new hero must get 5001.
    holdInfos(*curGame->story, {5000});
    const DataHero& hero = newInternalHero();
    EXPECT_EQ(hero.id, 5001);
    EXPECT_EQ(curGame->heros.find(5001), &hero);
    // The tables hold shared pointers, so equality here means the very same record and not a copy
    // with equal contents.
    EXPECT_EQ(curGame->story->herofix.valueOr(5001), hero.heroinfo);
    EXPECT_EQ(curGame->storypacth->herofix.valueOr(5001), hero.heroinfo);
}

}  // namespace
