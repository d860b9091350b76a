// What the passing turns do to heroes.
#include "turn/world/heroes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/random.h"
#include "ports/windowless/transcript.h"
#include "support/world.h"
#include "turn/world/escapes.h"
#include "turn/world/lives.h"

namespace {

using namespace TurnLoop;
using CONST::HEROSTATE;
using testing::ElementsAre;

TEST(Escapes, ACaptiveWithNowhereToGoStaysSilently) {
    World world;
    world.addTwoRealms();
    world.addHero(5, 1).captiveFrom(2);
    world.start();
    world.city(2).setGroup(nullptr);
    Rng::rules().forceAll(0);
    world.run(updateFuluEscapePerXun);

    EXPECT_TRUE(world.hero(5).isFulu());
    EXPECT_EQ(ports::transcript().count("talk"), 0);
}

}  // namespace
