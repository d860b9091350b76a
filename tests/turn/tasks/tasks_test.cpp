// Heroes' tasks, from the order to the homecoming.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

TEST(TaskData, KeepsItsStoredForms) {
    EXPECT_EQ(PackAppendData({.gold = 500, .xuns = 9}), R"({"gold":500,"xuns":9})");
    EXPECT_EQ(UnPackAppendData(R"({"gold":500,"xuns":9})").xuns, 9);
    EXPECT_EQ(UnPackAppendData(7).gold, 0);
    EXPECT_EQ(UnPackAppendData("{broken").gold, 0);
}

}  // namespace
