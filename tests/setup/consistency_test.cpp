/*
 * Checks the routines that examine a running game: check_db for contradictions between records,
 * check_caches for derived values that no longer fit their sources, debug_save for its dump, and
 * digestOf for a fingerprint of the state. Each test starts a World with two realms, changes
 * fields directly and reads the outcome from captured warnings or return values. The checks must
 * report without repairing, so some are run twice and have to say the same again.
 */
#include "setup/consistency.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/log.h"
#include "setup/digest.h"
#include "state/map/map_data.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "support/world.h"

namespace {

// The capture begins just before the check, so the lines returned are those of this one call.
std::vector<std::string> complaints() {
    const Log::Capture log;
    Datacenter::check_db();
    return log.warnings;
}

TEST(ConsistencyCheck, ReportsAStrayMasterAndLeaderAndChangesNothing) {
    World world;
    world.addTwoRealms();
    world.start();
    EXPECT_TRUE(complaints().empty());

    // Hero 1 is his own master, so this single change sets his record against the building he is
    // in. The next one moves a city away from the group of its leader.
    world.hero(1).subgroupid = 2;
    world.city(2).subgroupid = 3;
    const std::vector<std::string> lines = complaints();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("1:Hero1 's master 1:Hero1 now in ")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" at master.sb2 and sheshi.sb1")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("DBCHECK ERR:2:Hero3")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("leader'building 2City2 group:3")) << lines[1];
    // A second run gives the same lines, which it could not do if the first had corrected
    // anything.
    EXPECT_EQ(complaints(), lines);
}

// A dump for a developer's eyes only, which says so before the legions of force 1.
TEST(DebugDump, WarnsFourTimesThatItIsTemporaryBeforeTheLegions) {
    World world;
    world.addTwoRealms();
    world.start();
    const Log::Capture log;
    Datacenter::debug_save();
    const auto& legions = Datacenter::getGroup(1)->subgroups;
    // Both assertions stop the test before the code below reads the first legion and the first
    // five warnings, which must exist for that.
    ASSERT_NE(legions.begin(), legions.end());
    ASSERT_GE(log.warnings.size(), 5u);
    EXPECT_THAT(std::vector(log.warnings.begin(), log.warnings.begin() + 4),
                testing::Each(std::string("temp code , need remove")));
    EXPECT_EQ(log.warnings[4], (*legions.begin())->DebugName());
}

TEST(CacheCheck, FindsWhatIsKeptStaleAndPutsItBack) {
    World world;
    world.addTwoRealms();
    world.start();
    EXPECT_EQ(Datacenter::check_caches(), 0);

    world.city(1).gold += 100;  // behind the back of the force's totals
    MapData::grid.tiles[5].sheshiid = 99;
    // A reference into the grid itself, so the write below changes the live index while the
    // building's own record stays as it was.
    Occupants& indexed = MapData::grid.occupants.back();
    indexed.sheshi = Datacenter::getSheshis().front();  // in the index alone
    const Log::Capture log;
    EXPECT_EQ(Datacenter::check_caches(), 4);
    EXPECT_TRUE(log.contains("cache: s_gold of ")) << log.warnings.front();
    EXPECT_TRUE(log.contains("cache: 1 tiles bear stale marks of facilities"));
    EXPECT_TRUE(log.contains("cache: 1 tiles are indexed with others than stand on them"));
    // The wrong values stand as they were set: the check works out the right ones to compare, then
    // leaves the stale ones in place. The equal count of a second run confirms it.
    EXPECT_EQ(MapData::grid.tiles[5].sheshiid, 99);
    EXPECT_EQ(indexed.sheshi, Datacenter::getSheshis().front());
    EXPECT_EQ(Datacenter::check_caches(), 4);
}

TEST(Digest, IgnoresTheClocksAndTheCameraButNotTheGame) {
    World world;
    world.addTwoRealms();
    world.start();
    DataSave& game = *Datacenter::curGame;
    const std::string digest = Datacenter::digestOf(game);
    // None of these three changes may show in the digest, while a single piece of gold further
    // down must.
    game.lasttime += 1000;
    game.totaltime += 5;
    game.cam_xy = {3, 4};
    EXPECT_EQ(Datacenter::digestOf(game), digest);
    world.city(1).gold += 1;
    EXPECT_NE(Datacenter::digestOf(game), digest);
}

}  // namespace
