/*
 * Pins down the edges of the numeric helpers and the random generators: saturation, exclusive
 * upper bounds, forced draws, and the separation between the generator of the rules and the
 * others.
 */
#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "base/misc.h"
#include "base/numeric.h"
#include "base/random.h"

using testing::ElementsAre;

namespace {

TEST(Numeric, ConversionsSaturateAndBoundsMayCross) {
    EXPECT_EQ(toInt(1e20f), INT_MAX);
    EXPECT_EQ(toInt(-INFINITY), INT_MIN);
    EXPECT_EQ(toInt(NAN), 0);
    EXPECT_EQ(toInt(-1.9f), -1);
    EXPECT_EQ(roundToInt(2.5f), 2);
    // With crossed bounds the upper one wins: 5 is raised to 10 and then cut to 3.
    EXPECT_EQ(keepWithin(5, 10, 3), 3);
}

TEST(Random, RangesLeaveOutTheirUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.range(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.range(4, 4), 4);

    // The two queued draws are used up before the constant 0.5 takes over. The widest range checks
    // that its span, too large for an int, does not overflow.
    random.forceNext({1, 0});
    random.forceAll(0.5f);
    EXPECT_EQ(random.range(INT_MIN, INT_MAX), INT_MAX - 1);
    EXPECT_EQ(random.value(), 0);
    EXPECT_EQ(random.range(0, 100), 50);
}

TEST(Random, OtherGeneratorsDoNotDisturbTheRules) {
    Rng::seedAll(5);
    const auto undisturbed = Rng::rules().bits();
    Rng::seedAll(5);
    Rng::cosmetic().bits();
    Misc::random(0, 10);
    EXPECT_EQ(Rng::rules().bits(), undisturbed);
}

TEST(Random, AShuffledListAlwaysEndsWithItsFirstElement) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 50; ++i) orders.insert(DataHelper::randomList(std::vector{1, 2, 3}));
    EXPECT_THAT(orders, ElementsAre(ElementsAre(2, 3, 1), ElementsAre(3, 2, 1)));
}

}  // namespace
