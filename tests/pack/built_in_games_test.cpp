// The packed scenarios, started as the game starts them.
#include <algorithm>

#include <gtest/gtest.h>

#include "base/json_fields.h"
#include "base/log.h"
#include "base/tasks.h"
#include "setup/consistency.h"
#include "setup/new_game.h"
#include "setup/saves.h"
#include "setup/startup.h"
#include "state/map/paths.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/options.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"

namespace {

using Datacenter::curGame;

// Every repair announces itself; any other warning means that one of them, or the check, found something.
void expectNoComplaint(const Log::Capture& log) {
    EXPECT_TRUE(log.contains("FIXDATA CHECK FINISHED"));
    for (const std::string& line : log.warnings) EXPECT_TRUE(line.starts_with("FIX START")) << line;
    for (const std::string& line : log.errors) ADD_FAILURE() << line;
}

class BuiltInGames : public testing::Test {
protected:
    void SetUp() override { Datacenter::initOnce(); }
};

class BuiltInScenario : public BuiltInGames, public testing::WithParamInterface<int> {};

TEST_P(BuiltInScenario, LinksWithoutRepairAndIsFitForWar) {
    const Log::Capture log;
    Datacenter::loadStory(GetParam(), false);
    Datacenter::check_db();
    expectNoComplaint(log);

    const std::size_t forces = curGame->groups.size();
    EXPECT_EQ(curGame->relations.size(), forces * (forces - 1) / 2);
    EXPECT_GT(std::ranges::count(curGame->citys, 0, &DataCity::groupid), 0);
    // At Guandu the lesser forces start with thinner garrisons, so that the war comes to an end.
    const bool thinned = GetParam() == 4;
    for (const DataCity* city : curGame->citys) {
        for (const auto& [id, hero] : city->herolist) EXPECT_EQ(hero->groupid, city->groupid) << hero->Name();
        if (city->groupid == 0 || !city->isFrontLine()) continue;
        SCOPED_TRACE(city->Name());
        EXPECT_GE(city->herolist.size(), 5u);
        EXPECT_GE(city->soldier, thinned ? 15000 : 20000);
        EXPECT_GE(city->food, 13375);
        EXPECT_GE(city->weapons.at(CONST::WEAPON::QIANG), thinned ? 4500 : 5000);
    }
}

INSTANTIATE_TEST_SUITE_P(All, BuiltInScenario, testing::Range(1, 9));

TEST_F(BuiltInGames, EveryCityHasAPathToEachNeighbour) {
    Datacenter::loadStory(8, false);
    for (const DataCity* city : curGame->citys)
        for (const DataCity* neighbour : city->nbslist)
            EXPECT_TRUE(MapData::calcL2Path(
                {.source = city->sheshi->xy, .dest = neighbour->sheshi->xy, .avoidNansuo = true}))
                << city->Name() << " to " << neighbour->Name();
}

TEST_F(BuiltInGames, ComeBackFromASaveUnchanged) {
    Datacenter::loadStory(3, false);
    tasks::run([] { Datacenter::saveAsync(1); });
    const std::string saved = toJsonText(*curGame);

    const Log::Capture log;
    Datacenter::loadRawSaves();
    Datacenter::loadSave(1);
    expectNoComplaint(log);
    EXPECT_TRUE(toJsonText(*curGame) == saved);  // too long to print
}

TEST_F(BuiltInGames, TheLargestRandomGameBuilds) {
    const Log::Capture log;
    Datacenter::randomStory({.group_num = 35, .hero_num = 20});
    Datacenter::check_db();
    expectNoComplaint(log);

    EXPECT_EQ(curGame->groups.size(), 35u);
    for (const DataGroup* force : curGame->groups) {
        EXPECT_FALSE(force->groupfix->robber);
        EXPECT_EQ(std::ranges::count(curGame->heros, force->id, &DataHero::groupid), 20);
    }
}

}  // namespace
