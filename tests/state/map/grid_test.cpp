// The grid's geometry, its reader, and the marks on its tiles.
#include <gmock/gmock.h>

#include "base/codec.h"
#include "base/log.h"
#include "state/map/facility_marks.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/map/overlays.h"
#include "support/world.h"

namespace {

using namespace CONST;
using namespace MapData;
using testing::ElementsAre;
using Tiles = std::vector<GridXY>;

// Copies the neighbours into a vector, so that they compare with a plain list, order included.
Tiles listOf(const Neighbors& neighbors) { return {neighbors.begin(), neighbors.end()}; }

MapInfo mapOf(int format, int width, int height, const std::string& bytes) {
    return {.width = width, .height = height, .format_ver = format, .data = Misc::Base64Encode(bytes)};
}

class Grid : public testing::Test {
protected:
    Grid() { world.addTwoRealms(); }

    World world;
};

TEST_F(Grid, NeighboursComeInOrderWithoutCliffsOrTilesOffTheMap) {
    world.paint(TERRAIN::YA, {2, 1});
    world.start();
    // The order runs down, right-down, right-up, up, left-up, left-down. A corner tile keeps just
    // the two that lie on the map.
    EXPECT_EQ(listOf(getHexNeighbor({0, 0})), (Tiles{{0, 1}, {1, 0}}));
    EXPECT_EQ(listOf(getHexNeighborRaw({1, 0})), (Tiles{{1, 1}, {2, 1}, {2, 0}, {0, 0}, {0, 1}}));
    EXPECT_EQ(listOf(getHexNeighbor({1, 0})), (Tiles{{1, 1}, {2, 0}, {0, 0}, {0, 1}}));
    // A cliff is nobody's neighbour, although {2, 1} touches {1, 0}. It also ends the line below
    // after two of the five steps allowed.
    EXPECT_FALSE(isHexNeighor({1, 0}, {2, 1}));
    EXPECT_EQ(crossGridDir({2, 4}, MAP_DIR::UP, 5), (Tiles{{2, 3}, {2, 2}}));
}

TEST(Hex, StepsDirectionsAndLinesAgreeFromEvenAndOddColumns) {
    // Odd columns sit half a tile lower, so the same direction changes y differently by column:
    // right-down from {2, 5} is {3, 5}, but from {1, 0} it is {2, 1}. Both kinds are tried for
    // that reason.
    for (const GridXY start : {GridXY{8, 8}, GridXY{9, 8}}) {
        for (int value = 1; value <= 6; ++value) {
            const MAP_DIR dir{value};
            const GridXY first = crossStep(start, dir);
            const GridXY second = crossStep(first, dir);
            EXPECT_EQ(calcGridDir(start, first), dir);
            EXPECT_EQ(crossStep(first, reverseDir(dir)), start);
            EXPECT_EQ(crossGridList(start, second, 5), (Tiles{first, second}));
            // The target is three steps away; a limit of 1 still yields two tiles.
            EXPECT_EQ(crossGridList(start, crossStep(second, dir), 1), (Tiles{first, second}));
        }
    }
    EXPECT_EQ(crossStep({2, 5}, MAP_DIR::RIGHT_DOWN), (GridXY{3, 5}));
    EXPECT_TRUE(inOneLine({2, 5}, {5, 3}));
    // These tiles share no straight line, so the list falls back to the target alone.
    EXPECT_EQ(crossGridList({2, 5}, {5, 4}, 9), (Tiles{{5, 4}}));
}

TEST_F(Grid, ReadsTheSixByteFormatColumnByColumn) {
    world.start();
    // Two records of six bytes, the second being the tile below the first. The pair 1, 4 is read
    // high byte first: 1 * 256 + 4 = 260. The last byte must be read as unsigned, or 200 would
    // come out as -56.
    initWithArray(mapOf(1, 1, 2, {0, 7, 0, 0, 1, 0, /**/ 2, 5, 9, 1, 4, '\xC8'}));
    EXPECT_TRUE(getTile({0, 0})->kindOfWater());
    EXPECT_EQ(getTile({0, 0})->city, &world.city(1));
    const TileData& tile = *getTile({0, 1});
    EXPECT_EQ(tile.terrain, TERRAIN::SEN);
    EXPECT_EQ(tile.textureIdx, 9);
    EXPECT_EQ(tile.height, 200);
    EXPECT_THAT(getNeizhengList(260), ElementsAre(GridXY{0, 1}));
}

TEST_F(Grid, ABadMapIsRefusedAndTheOldOneStays) {
    world.start();
    const std::string grass(3, '\0');
    // The sizes are picked to get past a careless check: -1 times -1 is one tile, which agrees
    // with the three bytes given, and 65536 squared wraps to 0 in 32 bits. After each refusal the
    // width of 30 shows that the current map was not touched.
    for (const MapInfo& map :
         {mapOf(2, 1, 1, grass), mapOf(0, 1, 2, grass), mapOf(0, -1, -1, grass),
          mapOf(0, 65536, 65536, grass), mapOf(0, 1, 1, {0, 99, 0}), MapInfo{.data = "*"}}) {
        EXPECT_THROW(initWithArray(map), std::runtime_error);
        EXPECT_EQ(MapWidth(), 30);
    }
}

TEST_F(Grid, BordersFaceOtherAreasButNotTheRimOfTheMap) {
    world.start();  // the areas meet between columns 14 and 15
    EXPECT_EQ(world.tile({14, 5}).edgeMask, AreaEdge::MASK_NE | AreaEdge::MASK_SE);
    // Both left neighbours, {14, 18} and {14, 19}, belong to the other area, but the second lies
    // in the last row and gets no edge.
    EXPECT_EQ(world.tile({15, 18}).edgeMask, AreaEdge::MASK_WN);
    EXPECT_EQ(world.tile({13, 5}).edgeMask, 0);
}

TEST_F(Grid, FacilityMarksStayInBalance) {
    world.addFacility(SHESHITYPE::GUCANG, {5, 12}, 1);
    // Facilities are numbered from 1000 in the order they are added, so this one is 1001. Being
    // unfinished it adds nothing to {5, 13}, and its removal must take nothing away either.
    world.addFacility(SHESHITYPE::GUCANG, {5, 14}, 1).unfinished();
    world.addFacility(SHESHITYPE::ZHEN, {12, 4}, 1);
    world.addFacility(SHESHITYPE::ZHEN, {12, 8}, 1);
    world.start();
    updateAfterStoryLoaded();  // a second time counts nothing twice
    // The area of city 1 is 15 columns of 20 rows.
    EXPECT_EQ(getCityViewXyList(1).size(), 300u);
    EXPECT_EQ(world.tile({5, 13}).buf_gucang, 1);
    EXPECT_EQ(world.tile({12, 6}).buf_reflection, 2);

    removeSheshi(world.facility(1001));
    EXPECT_EQ(world.tile({5, 13}).buf_gucang, 1);
    removeSheshi(world.facility(1000));
    EXPECT_EQ(world.tile({5, 13}).buf_gucang, 0);
    removeSheshi(world.facility(1002));
    EXPECT_EQ(world.tile({12, 6}).buf_reflection, 1);
    EXPECT_EQ(world.tile({12, 4}).sheshiid, 0);
}

// The newcomer takes the tile all the same. Clearing a tile, or marking an empty one, says nothing.
TEST_F(Grid, AnArmyPutWhereAnotherStandsIsLoggedAndReplacesIt) {
    world.addArmy(1, {12, 2}, {2});
    world.addArmy(2, {12, 5}, {1});
    world.start();
    const Log::Capture log;
    setArmy({12, 3}, &world.army(1));
    setArmy({12, 3}, nullptr);
    EXPECT_THAT(log.errors, testing::IsEmpty());

    setArmy({12, 2}, &world.army(2));
    EXPECT_THAT(log.errors, ElementsAre("set armyid conflect"));
    EXPECT_EQ(world.tile({12, 2}).armyid, 2);
}

TEST_F(Grid, ABuffCountsForItsOwnForceOrForAlliesButNotBoth) {
    world.setRelation(1, 2, 50, RELATIONSTATE::ALLIED);
    world.addFacility(SHESHITYPE::ZHEN, {12, 4}, 1);
    world.start();
    // The tile at x = -1 is off the map and must simply be skipped.
    addBuf(Tiles{{3, 3}, {-1, 3}}, &world.force(1), world.facility(1000));
    EXPECT_TRUE(hasBuf({3, 3}, 1, SHESHITYPE::ZHEN, false));
    // The last argument asks about allies' buffs: force 1 finds its own only with false, and its
    // ally, force 2, finds it with true.
    EXPECT_FALSE(hasBuf({3, 3}, 1, SHESHITYPE::ZHEN, true));
    EXPECT_TRUE(hasBuf({3, 3}, 2, SHESHITYPE::ZHEN, true));
    EXPECT_FALSE(hasBuf({3, 3}, 1, SHESHITYPE::ZHAI, false));
}

}  // namespace
