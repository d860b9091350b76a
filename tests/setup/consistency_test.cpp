#include "setup/consistency.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "support/world.h"

namespace {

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

    world.hero(1).subgroupid = 2;
    world.city(2).subgroupid = 3;
    const std::vector<std::string> lines = complaints();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("1:Hero1 's master 1:Hero1 now in ")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" at master.sb2 and sheshi.sb1")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("DBCHECK ERR:2:Hero3")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("leader'building 2City2 group:3")) << lines[1];
    EXPECT_EQ(complaints(), lines);
}

}  // namespace
