/*
 * Feeds a HelpMeter with made-up timings and checks how long it then has searches go without help.
 */
#include "ai/search/help_meter.h"

#include <gtest/gtest.h>

namespace {

using AIHelper::HelpMeter;

// Each call of pays() uses up one turn of the lonely stretch, so the loop ends by itself; the call
// that says yes is not counted.
int searchesAlone(HelpMeter& meter) {
    int alone = 0;
    while (!meter.pays()) ++alone;
    return alone;
}

TEST(HelpMeter, GoesAloneLongerAfterEachLossUntilHelpPaysAgain) {
    HelpMeter meter;
    EXPECT_FALSE(meter.pays());  // nothing to compare with yet
    meter.noteAlone(1.0, 10);    // 0.1 ms a destination
    ASSERT_TRUE(meter.pays());

    meter.noteHelped(0.5, 10);  // saved half
    EXPECT_TRUE(meter.pays());
    // Ten destinations alone would take 1.0 ms: 0.5 was saved, 0.2 is now lost, and 0.3 remains in
    // favour.
    meter.noteHelped(1.2, 10);  // lost less than it saved before
    EXPECT_TRUE(meter.pays());

    meter.noteHelped(3.0, 10);
    EXPECT_EQ(searchesAlone(meter), HelpMeter::kShortestAlone);
    meter.noteHelped(3.0, 10);
    EXPECT_EQ(searchesAlone(meter), 2 * HelpMeter::kShortestAlone);
    // Enough further losses for the doubling to reach its cap.
    for (int loss = 0; loss < 8; ++loss) {
        meter.noteHelped(3.0, 10);
        searchesAlone(meter);
    }
    meter.noteHelped(3.0, 10);
    EXPECT_EQ(searchesAlone(meter), HelpMeter::kLongestAlone);

    // One gain puts the stretch back to its shortest.
    meter.noteHelped(0.5, 10);
    meter.noteHelped(3.0, 10);
    EXPECT_EQ(searchesAlone(meter), HelpMeter::kShortestAlone);
}

}  // namespace
