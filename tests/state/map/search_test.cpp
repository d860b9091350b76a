// Ranges and paths, by hand-made cases and against the plainest searches that could be written.
#include <future>
#include <map>

#include <gmock/gmock.h>

#include "base/dbg.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/random.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/map/paths.h"
#include "state/map/ranges.h"
#include "support/world.h"

namespace {

using namespace CONST;
using namespace MapData;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::SizeIs;
using Tiles = std::vector<GridXY>;

class Search : public testing::Test {
protected:
    Search() {
        world.addTwoRealms();
        world.addArmy(1, {12, 2}, {2});
    }

    // Leaves column 12 as the only way between rows 1 and 10.
    void digDefile() {
        world.paint(TERRAIN::YA, {11, 0}, {11, 19});
        world.paint(TERRAIN::YA, {13, 0}, {13, 19});
    }

    // Searches from where army 1 stands, with that army as the mover, so its skills, techs and
    // enemies all count.
    std::optional<TilePath> pathTo(GridXY dest, int options = CALCL2OPTION::NONE) {
        return calcL2Path(
            {.source = world.army(1).cxy, .dest = dest, .darmy = &world.army(1), .options = options});
    }

    World world;
};

TEST_F(Search, RingsCountStepsAroundCliffsUnlessTheyCross) {
    world.paint(TERRAIN::YA, {12, 11});
    world.start();
    EXPECT_THAT(getRange({12, 10}, 0, true), ElementsAre(GridXY{12, 10}));
    EXPECT_THAT(getRange({12, 10}, 0, false), IsEmpty());
    // {12, 12} is two steps away in a straight line, but the cliff between makes it three on foot,
    // so it appears only in the third ring.
    EXPECT_THAT(getRange({12, 10}, 2, true), Not(Contains(GridXY{12, 12})));
    EXPECT_THAT(getRangeEx({12, 10}, 3, 3), Contains(GridXY{12, 12}));
    // Rings 2 and 3 hold 12 and 18 tiles; a minimum of 0 adds the centre, so 1 + 6 + 12 = 19.
    EXPECT_THAT(getRangeCrossEx({12, 10}, 3, 2), SizeIs(12 + 18));
    EXPECT_THAT(getRangeCrossEx({12, 10}, 2, 0), SizeIs(19));
    EXPECT_THAT(getRangeCross({0, 0}, 100, true), SizeIs(30 * 20));
}

// Every centre, near the edges and corners too, where the map cuts the rings short.
TEST_F(Search, StepsAsTheCrowFliesAreTheCrossRings) {
    world.paint(TERRAIN::YA, {12, 11});
    world.start();
    for (int x = 0; x < MapWidth(); ++x) {
        for (int y = 0; y < MapHeight(); ++y) {
            for (const auto& [max, min] : {std::pair{0, 0}, {1, 1}, {3, 1}, {4, 2}, {6, 0}}) {
                Tiles crow;
                anyAsTheCrowFlies({x, y}, max, min, [&](GridXY xy) {
                    // Returning false keeps the walk going over the remaining tiles. Returning
                    // true makes the whole call answer true, as the last check shows.
                    crow.push_back(xy);
                    return false;
                });
                Tiles cross = getRangeCrossEx({x, y}, max, min);
                // Only the sets of tiles must agree, not the order of visiting, so both are sorted
                // by the same key.
                std::ranges::sort(crow, {}, &GridXY::Encode);
                std::ranges::sort(cross, {}, &GridXY::Encode);
                ASSERT_EQ(crow, cross) << x << "," << y << " " << min << ".." << max;
                for (const GridXY xy : cross) ASSERT_GE(hexDistance({x, y}, xy), min);
            }
        }
    }
    EXPECT_TRUE(anyAsTheCrowFlies({12, 10}, 2, 1, [](GridXY xy) { return xy == GridXY{12, 12}; }));
}

TEST_F(Search, AnArmyPaysForTheTileItLeavesAndNeedsMovementToSpare) {
    world.paint(TERRAIN::SEN, {12, 2});
    world.start();
    // Leaving this tile costs 6. With 6 points nothing remains and the army stays put; with 7 a
    // single point is left, enough for the six neighbours but for no step beyond them.
    world.army(1).yidong_l = 6;
    EXPECT_THAT(getMoveRange(world.army(1)), ElementsAre(GridXY{12, 2}));
    world.army(1).yidong_l = 7;
    EXPECT_THAT(getMoveRange(world.army(1)), SizeIs(7));
}

TEST_F(Search, AnEnemyAlongsideEndsTheMove) {
    digDefile();
    // Reopens one tile of the wall for the enemy. From there it touches {12, 4} and {12, 5}, so
    // the move ends on row 4, the first of them.
    world.paint(TERRAIN::CAODI, {13, 4});
    world.addArmy(2, {13, 4}, {4});
    world.start();
    const auto farthestRow = [&] { return std::ranges::max(getMoveRange(world.army(1)), {}, &GridXY::y).y; };
    EXPECT_EQ(farthestRow(), 4);

    world.hero(2).heroinfo->skillid = SKILLID::TUIJIN;  // of use on water only
    EXPECT_EQ(farthestRow(), 4);
    world.hero(2).heroinfo->skillid = SKILLID::FEIJIANG;
    EXPECT_EQ(farthestRow(), 6);

    // The skill is taken away again, so that the truce alone explains the longer move.
    world.hero(2).heroinfo->skillid = SKILLID::ID_INVALID;
    world.relation(1, 2).state = RELATIONSTATE::STOPWAR;
    EXPECT_EQ(farthestRow(), 6);
}

TEST_F(Search, AnArmyMovesThroughItsCityButNotAboutInIt) {
    world.start();
    world.army(1).cxy = {5, 8};
    const Tiles range = getMoveRange(world.army(1));
    // The city's own tiles may be crossed but not chosen as the end of a move; {5, 6} lies beyond
    // them.
    EXPECT_THAT(range, Not(Contains(GridXY{5, 7})));
    EXPECT_THAT(range, Contains(GridXY{5, 6}));
}

TEST_F(Search, WhatBlocksADefile) {
    digDefile();
    world.addArmy(2, {12, 4}, {1});
    world.paint(TERRAIN::XIAOJING, {12, 8});
    world.addArmy(3, {12, 11}, {4});
    world.start();
    // A path to the army's own tile exists and is empty, which differs from nullopt, the answer
    // for no path.
    EXPECT_THAT(pathTo({12, 2}), Optional(IsEmpty()));
    EXPECT_THAT(pathTo({12, 5}), Optional(ElementsAre(GridXY{12, 3}, GridXY{12, 4}, GridXY{12, 5})));
    // Army 2 belongs to the same force: it can be passed, but its tile cannot be the goal, and
    // ignoring enemy armies does not change that.
    EXPECT_EQ(pathTo({12, 4}, CALCL2OPTION::IGNORE_ENEMY_ARMY), std::nullopt);

    world.tile({12, 6}).fired = 1;
    EXPECT_EQ(pathTo({12, 7}), std::nullopt);
    EXPECT_NE(pathTo({12, 7}, CALCL2OPTION::IGNORE_FIRE), std::nullopt);
    // The skill stays for the checks below, so the fire no longer matters there and only the next
    // obstacle can block the way.
    world.hero(2).heroinfo->skillid = SKILLID::HUOSHEN;
    EXPECT_NE(pathTo({12, 7}), std::nullopt);

    EXPECT_EQ(pathTo({12, 9}), std::nullopt);
    world.force(1).techs = {TECHID::NANSUOXINGJUN};
    EXPECT_NE(pathTo({12, 9}), std::nullopt);

    EXPECT_EQ(pathTo({12, 12}), std::nullopt);
    EXPECT_NE(pathTo({12, 12}, CALCL2OPTION::IGNORE_ENEMY_ARMY), std::nullopt);
}

// An army's path, whatever the options say. A path without an army, such as a road between two cities, may
// end on a burning tile when the options ignore fire.
TEST_F(Search, APathEndsOnlyWhereItMayStay) {
    world.start();
    world.tile({12, 6}).fired = 1;
    constexpr int kIgnoreAll = CALCL2OPTION::IGNORE_FIRE | CALCL2OPTION::IGNORE_ENEMY_ARMY;
    // Ignoring fire lets an army's search pass a burning tile, not stop on one.
    EXPECT_EQ(pathTo({12, 6}, kIgnoreAll), std::nullopt);
    for (const int options : {CALCL2OPTION::NONE, CALCL2OPTION::IGNORE_FIRE, kIgnoreAll}) {
        const bool pastFire = (options & CALCL2OPTION::IGNORE_FIRE) != 0;
        EXPECT_EQ(calcL2Path({.source = {12, 2}, .dest = {12, 6}, .options = options}).has_value(), pastFire)
            << options;
        // Nothing is dug around column 12 here, so a way round the fire exists with every option.
        EXPECT_NE(calcL2Path({.source = {12, 2}, .dest = {12, 7}, .options = options}), std::nullopt)
            << options;
    }
}

// The path log tells of every search, and a tile outside every area is warned of.
TEST_F(Search, SearchesAreLoggedAndATileOfNoAreaIsWarnedOf) {
    world.start();
    // The switch is global and outlasts this test's world, so it is turned off again below.
    Dbg::Inst.pathcalc_switch = true;
    const Log::Capture log;
    EXPECT_NE(calcL2Path({.source = {12, 2}, .dest = {12, 7}}), std::nullopt);
    EXPECT_NE(calcL1Path(1, 2), std::nullopt);
    EXPECT_NE(calcL1Path(2, 1), std::nullopt);
    // Each search names the session it took, whose number grows with every search it serves.
    std::vector<int> sessions;
    for (const std::string& line : log.infos) {
        constexpr std::string_view kStart = "[PATH] calc path common with session:used=True,id=";
        // stoi stops at the first character that is not a digit, so whatever follows the number
        // does no harm.
        if (line.starts_with(kStart)) sessions.push_back(std::stoi(line.substr(kStart.size())));
    }
    ASSERT_THAT(sessions, SizeIs(3));
    EXPECT_GT(sessions[0], 0);
    // Searches made one after another on a single thread take the same session, and its number
    // rises by one each time.
    EXPECT_EQ(sessions[1], sessions[0] + 1);
    EXPECT_EQ(sessions[2], sessions[1] + 1);
    Dbg::Inst.pathcalc_switch = false;

    // The tile now belongs to no area. The single search and the tree must each refuse it and each
    // warn once, hence two warnings.
    world.tile({12, 7}).city = nullptr;
    EXPECT_EQ(calcL2Path({.source = {12, 2}, .dest = {12, 7}}), std::nullopt);
    EXPECT_EQ(PathTree(world.army(1)).to({12, 7}), std::nullopt);
    EXPECT_THAT(log.warnings, ElementsAre("temp", "temp"));
}

TEST_F(Search, ExcludedTilesAreALastResortUnlessARangeIsGiven) {
    digDefile();
    world.start();
    const Tiles exclude{{12, 3}};
    CalcL2Param param{.source = {12, 2}, .dest = {12, 4}, .exclude = exclude};
    // The excluded tile is the only way through the defile, so the path of two steps has to use
    // it.
    EXPECT_THAT(calcL2Path(param), Optional(SizeIs(2)));
    // With a range given, the exclusion is strict and no path remains.
    param.range = getCityXyList(1);
    EXPECT_EQ(calcL2Path(param), std::nullopt);
}

TEST_F(Search, APathTurnsToAThirdAreaThatBordersBoth) {
    world.addCity(3, {15, 15}).borders({1, 2});
    world.addCity(4, {27, 2});
    world.editBuilding(1).borders({2});
    // This strip parts areas 1 and 2, which still count as neighbours by their borders. A search
    // confined to those two areas would find no way across.
    world.setArea(3, {14, 0}, {16, 19});
    world.start();
    // Six columns need at least six steps, so the path goes straight through the strip.
    EXPECT_THAT(calcL2Path({.source = {12, 4}, .dest = {18, 4}}), Optional(SizeIs(6)));
    EXPECT_THAT(calcL1Path(1, 2), Optional(ElementsAre(2)));
    // City 4 borders no other city, so no chain of areas leads to it.
    EXPECT_EQ(calcL1Path(1, 4), std::nullopt);
}

TEST_F(Search, HorsemenPayTheSecondCostExceptAtSea) {
    world.addArmy(2, {12, 4}, {1}).weapon(WEAPON::JUNMA);
    world.rules().dixing[TERRAIN::SEN].mp1 = 9;
    world.rules().dixing[TERRAIN::HAI].mp1 = 9;
    world.paint(TERRAIN::SEN, {0, 0});
    world.paint(TERRAIN::HAI, {0, 1});
    world.start();
    EXPECT_EQ(moveCost(world.army(1), world.tile({0, 0})), 6);
    EXPECT_EQ(moveCost(world.army(2), world.tile({0, 0})), 9);
    // The second cost is 9 for both terrains, yet at sea the horsemen pay the ordinary 4.
    EXPECT_EQ(moveCost(world.army(2), world.tile({0, 1})), 4);
}

// A recursive flood, as the order of a range is defined.
void flood(const DataArmy& army, GridXY from, int movement, std::map<int, int>& best, Tiles& range) {
    // The price is that of the tile being left, not the one entered, so a start on rough ground
    // shortens the whole move.
    movement -= moveCost(army, *getTile(from));
    if (movement <= 0) return;
    for (const GridXY xy : getHexNeighbor(from)) {
        const TileData& tile = *getTile(xy);
        if (!Movable(tile, army.group) || !(canStay(&army, tile) || canPass(&army, tile))) continue;
        // Beside an enemy nothing is left. The tile itself can still be reached, but the next call
        // returns at once.
        const int left = checkZoc(army, xy) ? 0 : movement;
        const auto [known, isNew] = best.try_emplace(xy.Encode(), left);
        // A tile is walked again only when reached with more movement than before; an equal amount
        // changes nothing.
        if (!isNew && known->second >= left) continue;
        known->second = left;
        // Listed once, at its first discovery, which fixes the order. Tiles that can only be
        // passed are remembered in best but kept out of the range.
        if (isNew && canStay(&army, tile)) range.push_back(xy);
        flood(army, xy, left, best, range);
    }
}

// Cheapest first from a sorted list of whole routes; equals in the order they were found.
std::optional<TilePath> plainPath(const DataArmy& army, GridXY goal) {
    if (!Stayable(goal, &army)) return std::nullopt;
    std::multimap<int, Tiles> open{{0, {army.cxy}}};
    Tiles closed;
    while (!open.empty()) {
        // A copy, because the entry is erased on the next line. Equal keys in a multimap keep
        // their order of insertion, so the first entry is the cheapest route and, among equals,
        // the oldest.
        const auto [cost, route] = *open.begin();
        open.erase(open.begin());
        // The starting tile is not part of a path.
        if (route.back() == goal) return Tiles(route.begin() + 1, route.end());
        if (contains(closed, route.back())) continue;
        closed.push_back(route.back());
        for (const GridXY xy : getHexNeighbor(route.back())) {
            const TileData& tile = *getTile(xy);
            // The goal was already tested with Stayable, so it need not be passable as well.
            if (xy != goal && !canPass(&army, tile)) continue;
            // An occupied tile costs 10 extra instead of 1, which steers routes around armies and
            // facilities where that is cheaper. Tiles of the facility that holds the goal are
            // exempt.
            const bool occupied =
                tile.armyid != 0 || (tile.sheshiid != 0 && tile.sheshiid != getTile(goal)->sheshiid);
            // Stores a copy of the route first and then appends the step to the stored copy, so
            // route is unchanged for the next neighbour.
            open.emplace(cost + moveCost(army, tile) + (occupied ? 10 : 1), route)->second.push_back(xy);
        }
    }
    return std::nullopt;
}

TEST_F(Search, RoughCountryGivesThePlainSearchesResultsInTheirOrderOnAnyThread) {
    // A fixed seed gives the same country in each run, so a failure can be repeated.
    Random random(7);
    const std::array kinds{TERRAIN::SEN, TERRAIN::SEN, TERRAIN::YA, TERRAIN::XIAOJING, TERRAIN::ZHANDAO};
    world.rules().dixing[TERRAIN::ZHANDAO].mp =
        250;  // carries the costs several times round the queue's ring
    for (int i = 0; i < 250; ++i) world.paint(random.pick(kinds), {random.range(8, 22), random.range(0, 20)});
    world.paint(TERRAIN::ZHANDAO, {17, 0}, {20, 19});
    // Painted after the random tiles, so the army's surroundings are open whatever was drawn.
    world.paint(TERRAIN::CAODI, {11, 1}, {13, 7});
    world.addArmy(2, {12, 4}, {1});
    world.addArmy(3, {11, 6}, {4});
    world.start();
    DataArmy& army = world.army(1);

    army.yidong_l = 36;
    std::map<int, int> best{{army.cxy.Encode(), army.yidong_l}};
    Tiles range{army.cxy};
    flood(army, army.cxy, army.yidong_l, best, range);
    EXPECT_GT(range.size(), 50u);
    // Compares order as well as content, so a change in the order of discovery fails here too.
    EXPECT_EQ(getMoveRange(army), range);

    std::vector<std::pair<GridXY, std::future<std::optional<TilePath>>>> searches;
    for (int x = 16; x < 30; ++x) {  // in the other area, so that both areas are open
        // Goals are drawn on the main thread and captured by value; the searches themselves only
        // share the world, which nothing changes while they run.
        const GridXY goal{x, random.range(0, 20)};
        searches.emplace_back(goal, std::async(std::launch::async, [this, goal] { return pathTo(goal); }));
    }
    int found = 0;
    for (auto& [goal, search] : searches) {
        const std::optional<TilePath> path = search.get();
        EXPECT_EQ(path, plainPath(army, goal)) << goal.ToString();
        found += path.has_value();
    }
    // Guards against a map so closed that both searches would agree on nothing but missing paths.
    EXPECT_GT(found, 9);
}

// One walk for each set of areas gives each goal the path of its own search, whichever goals were asked
// before it and on whichever thread: goals beyond the walk so far, behind it, in a facility, in a third area.
TEST_F(Search, ATreeOfPathsAnswersAsTheSearchesForEachGoal) {
    Random random(11);
    const std::array kinds{TERRAIN::SEN, TERRAIN::YA, TERRAIN::XIAOJING, TERRAIN::ZHANDAO};
    for (int i = 0; i < 200; ++i) world.paint(random.pick(kinds), {random.range(0, 30), random.range(0, 20)});
    world.paint(TERRAIN::CAODI, {11, 1}, {13, 7});
    world.addCity(3, {15, 15}).borders({1, 2});
    world.editBuilding(1).borders({2});
    world.setArea(3, {14, 0}, {16, 19});
    world.addArmy(2, {12, 4}, {1});
    world.addArmy(3, {11, 6}, {4});
    world.start();
    const DataArmy& army = world.army(1);

    Tiles goals;
    for (int x = 0; x < MapWidth(); ++x) {
        for (int y = 0; y < MapHeight(); ++y) goals.push_back({x, y});
    }
    // Shuffles the goals by swapping each with one at or before it. The upper bound of range is
    // exclusive, hence i + 1. The shuffle mixes goals beyond the walk so far with goals behind it.
    for (std::size_t i = goals.size() - 1; i > 0; --i)
        std::swap(goals[i], goals[static_cast<std::size_t>(random.range(0, static_cast<int>(i) + 1))]);
    // One tree serves all four threads at once, so calls to it overlap.
    PathTree tree(army);
    std::vector<std::future<std::vector<std::optional<TilePath>>>> answers;
    constexpr std::size_t kThreads = 4;
    for (std::size_t thread = 0; thread < kThreads; ++thread) {
        // The thread number is captured by value, since the loop changes it while the task may
        // still be starting.
        answers.push_back(std::async(std::launch::async, [&, thread] {
            std::vector<std::optional<TilePath>> paths;
            // Goals are dealt out in turn: thread 1 takes 1, 5, 9 and so on. The loop that checks
            // the answers repeats this stride, so its k-th answer belongs to goal thread + 4 * k.
            for (std::size_t i = thread; i < goals.size(); i += kThreads) paths.push_back(tree.to(goals[i]));
            return paths;
        }));
    }
    int found = 0;
    for (std::size_t thread = 0; thread < kThreads; ++thread) {
        const std::vector<std::optional<TilePath>> paths = answers[thread].get();
        for (std::size_t i = thread, k = 0; i < goals.size(); i += kThreads, ++k) {
            EXPECT_EQ(paths[k], pathTo(goals[i])) << goals[i].ToString();
            found += paths[k].has_value();
        }
    }
    EXPECT_GT(found, 100);
    // Asked after the whole map has been answered, and for a goal inside a city's facility in the
    // third area.
    EXPECT_THAT(tree.to(world.city(3).sheshi->xy), Optional(Not(IsEmpty())));
}

}  // namespace
