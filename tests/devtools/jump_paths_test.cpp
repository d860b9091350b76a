/*
 * Sets the jump point search against the game's own path search on the map of the built-in story.
 * The first test compares the two between neighbouring cities, the second asks for a goal on
 * ground that cannot be entered. Both need the story started first, as map and cities come from
 * it.
 */
#include "devtools/harness/jump_paths.h"

#include <gmock/gmock.h>

#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "support/built_in_story.h"
#include "support/world.h"

namespace {

constexpr int kLeague = 2;

// The path leaves out its start, so the first step must adjoin `from`, which then moves along with
// the walk. A gap, such as a list of turning points alone would have, gives false; an empty path
// gives true.
bool isWalk(GridXY from, const TilePath& path) {
    for (const GridXY step : path) {
        if (!MapData::isHexNeighor(from, step)) return false;
        from = step;
    }
    return true;
}

TEST(JumpPointSearch, WalksFromNeighbourToNeighbourAndIsNoLongerThanTheGamesSearch) {
    startBuiltInStory(kLeague);
    int compared = 0;
    for (const DataCity* from : Datacenter::getCitys()) {
        for (const DataCity* to : from->nbslist) {
            const CalcL2Param param{.source = from->sheshi->xy, .dest = to->sheshi->xy};
            const auto jumped = MapData::calcL2PathJPS(param);
            const auto searched = MapData::calcL2Path(param);
            ASSERT_TRUE(jumped && searched) << from->DebugName() << " to " << to->DebugName();
            EXPECT_TRUE(isWalk(param.source, *jumped));
            EXPECT_EQ(jumped->back(), param.dest);
            // Not equality: the game's search may take more steps than the jump search.
            EXPECT_LE(jumped->size(), searched->size());
            ++compared;
        }
    }
    // Without this the test would pass on an empty list of cities, having compared nothing.
    EXPECT_GT(compared, 40);
    resetGameState();
}

TEST(JumpPointSearch, FindsNothingWhereTheGoalCannotBeEntered) {
    startBuiltInStory(kLeague);
    // Invalid also stands for "none found yet", which ends the loop at the first hit along the row
    // y = 0.
    GridXY mountain = GridXY::Invalid;
    for (int x = 0; x < MapData::MapWidth() && mountain == GridXY::Invalid; ++x) {
        if (!MapData::checkTerrain(MapData::getTile({x, 0})->terrain)) mountain = {x, 0};
    }
    // Were the whole row open ground, the search below would be asked for an invalid tile and
    // prove nothing.
    ASSERT_NE(mountain, GridXY::Invalid);
    EXPECT_FALSE(MapData::calcL2PathJPS({.source = {133, 41}, .dest = mountain}));
    resetGameState();
}

}  // namespace
