/*
 * Has a ruler captured by the game's own move, forces the draws to 0 so that he escapes, and
 * checks that he regains his rule and his post.
 */
#include "turn/world/escapes.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "rules/effects/hero_moves.h"
#include "support/world.h"

namespace {

TEST(Escapes, ARulerComesHomeAsRuler) {
    World world;
    world.addTwoRealms();
    world.start();
    LogicHelper::fulu2Building(world.hero(3), world.city(1));
    Rng::rules().forceAll(0);
    world.run(TurnLoop::updateFuluEscapePerXun);

    EXPECT_EQ(world.hero(3).state, CONST::HEROSTATE::MASTER);
    EXPECT_EQ(world.city(2).taishouid, 3);
}

}  // namespace
