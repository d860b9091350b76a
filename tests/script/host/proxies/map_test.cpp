/*
 * Drives the script's MAP object: tiles, armies and fires on the grid, placed map objects, effects
 * and the player's pick of a tile. Each test opens a fresh ScriptWorld on a grid of 30 by 20, runs
 * script lines and compares their text with the map data, the records or the calls noted in the
 * transcript. Lines that must fail go through failureOf, which gives back the error as text. Since
 * the transcript is shared, tests that count its calls clear it first.
 */
#include <gtest/gtest.h>

#include "ports/windowless/command_answers.h"
#include "ports/windowless/transcript.h"
#include "script/host/script_world.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/records/army.h"

namespace {

/// The script's error, or "" when the line ran. A failing property ends the run, uncaught.
std::string failureOf(ScriptWorld& world, const std::string& line) {
    // There are two ways to fail: a call's error is caught inside the script and comes back as its
    // value, while a failing property escapes the script's catch and arrives here as a C++
    // exception.
    try {
        return world.text("var e = ''; try { " + line + "; } catch (x) { e = '' + x; } e");
    } catch (const std::exception& error) {
        return error.what();
    }
}

TEST(MapTiles, ATileIsOneObjectAndReadsTheGridLive) {
    ScriptWorld world;
    world.open();
    EXPECT_EQ(world.text("var t = MAP.GetTile({x: 12, y: 8}) == MAP.GetTile({x: 12, y: 8}); t"), "True");
    EXPECT_EQ(world.text("var t = MAP.GetTile({x: 12, y: 8}).armyid; t"), "1");
    EXPECT_EQ(world.text("var t = MAP.GetTile({x: 5, y: 8}).area; t"), "1");
    EXPECT_EQ(world.text("var t = MAP.Width + 'x' + MAP.Height; t"), "30x20");
    // The cache is indexed by column first: tiles[x][y].
    EXPECT_EQ(world.text("var t = MAP.tiles[12][8] == MAP.GetTile({x: 12, y: 8}); t"), "True");
    world.eval("MAP.tiles[3] = 5; MAP.tiles[4][1] = {armyid: 9}");  // what scripts do to the cache is theirs
    // After the cache was overwritten, GetTile still answers from the grid: both tiles are without
    // an army, so the sum is 0 and not 9.
    EXPECT_EQ(world.text("var t = MAP.GetTile({x: 3, y: 1}).armyid + MAP.GetTile({x: 4, y: 1}).armyid; t"),
              "0");

    world.eval("MAP.GetTile({x: 3, y: 3}).terrain = 7");  // a river
    EXPECT_EQ(MapData::getTile({3, 3})->terrain, CONST::TERRAIN::HE);
    EXPECT_EQ(world.text("var t = MAP.GetTile({x: 3, y: 3}).movable; t"), "True");
    // A number that is no terrain is refused, and the river written before stays.
    EXPECT_NE(failureOf(world, "MAP.GetTile({x: 3, y: 3}).terrain = 40"), "");
    EXPECT_EQ(MapData::getTile({3, 3})->terrain, CONST::TERRAIN::HE);
}

TEST(MapTiles, ATileOffTheMapIsAnErrorAtTheCall) {
    ScriptWorld world;
    world.open();
    // Columns run from 0 to 29 and rows from 0 to 19, so x = 30 and y = 20 are the first ones
    // outside. The rest pass something that is no tile, a direction of 9 or an area of 77.
    for (const char* call : {"MAP.GetTile({x: 30, y: 0})", "MAP.GetTile({x: -1, y: 0})", "MAP.GetTile(5)",
                             "MAP.GetFireTurns({x: 0, y: 20})", "MAP.GetArmy({x: 99, y: 99})",
                             "MAP.CalcDir({x: 1, y: 1}, 5)", "MAP.GetLine({x: 1, y: 1}, 9, 3)",
                             "MAP.PathFinding({from: {x: 1, y: 1}, to: 7})", "MAP.GetRandomFreeXY(77, -1)"})
        EXPECT_NE(failureOf(world, call), "") << call;
}

TEST(MapTiles, ArmiesFireAndQueries) {
    ScriptWorld world;
    world.open();
    // Unlike a tile or a facility, an army is wrapped anew at each call, so scripts must compare
    // ids and not objects.
    EXPECT_EQ(
        world.text("var a = MAP.GetArmy({x: 12, y: 8}); var t = (a == MAP.GetArmy({x: 12, y: 8})) + ' ' + "
                   "a.id; t"),
        "False 1");
    EXPECT_EQ(world.text("var t = MAP.GetArmy({x: 13, y: 8}) == null; t"), "True");
    EXPECT_EQ(world.text("var f = MAP.GetFacility({x: 5, y: 8}); var t = f == Story.GetFacility(f.id); t"),
              "True");
    EXPECT_EQ(world.text("var t = MAP.GetFacility({x: 13, y: 8}) == null; t"), "True");

    ports::transcript().clear();
    world.eval("MAP.SetFireTurns({x: 14, y: 9}, 3)");
    EXPECT_EQ(world.text("var t = MAP.GetFireTurns({x: 14, y: 9}); t"), "3");
    world.eval("MAP.SetFireTurns({x: 14, y: 9}, 5)");  // burning already: only the count changes
    EXPECT_EQ(world.text("var t = MAP.GetFireTurns({x: 14, y: 9}); t"), "5");
    // A negative count puts the fire out and is stored as 0. Over the three writes, 3 lights the
    // fire, 5 only changes the count and -2 ends it, which makes one call of each kind.
    world.eval("MAP.SetFireTurns({x: 14, y: 9}, -2)");
    EXPECT_EQ(MapData::getTile({14, 9})->fired, 0);
    EXPECT_EQ(ports::transcript().count("lightFire"), 1);
    EXPECT_EQ(ports::transcript().count("putOutFire"), 1);

    // With no way to go, the answer is 4, the same as for a tile straight along the column.
    EXPECT_EQ(world.text("var t = MAP.CalcDir({x: 4, y: 4}, {x: 4, y: 4}); t"), "4");
    EXPECT_EQ(world.text("var t = MAP.CalcDir({x: 1, y: 1}, {x: 1, y: 99}); t"), "4");   // off the map too
    EXPECT_EQ(world.text("var t = MAP.CalcDir({x: -3, y: 5}, {x: -2, y: 5}); t"), "6");  // an odd column
    EXPECT_EQ(world.text("var t = MAP.GetLine({x: 4, y: 4}, 4, 0).length; t"), "0");
    // Starting from row 16, only rows 17, 18 and 19 are left, so a line of nine stops after three.
    EXPECT_EQ(world.text("var t = MAP.GetLine({x: 4, y: 16}, 4, 9).length; t"), "3");  // the edge stops it
    // The path leaves out the starting tile: two steps down the column give a length of 2.
    EXPECT_EQ(world.text("var t = MAP.PathFinding({from: {x: 4, y: 4}, to: {x: 4, y: 6}}).length; t"), "2");
    const char* range =
        "var r = MAP.GetRange({from: {x: 10, y: 10}, max_radius: 1, min_radius: %d}); "
        "var t = r.length + ' ' + (r[0].x == 10 && r[0].y == 10); t";
    // Within one step lie the centre and its six neighbours. A least radius of 0 gives all 7 with
    // the centre first, 1 leaves the centre out, and -1 acts like 1.
    for (const auto& [least, expected] :
         {std::pair{0, "7 True"}, std::pair{1, "6 False"}, std::pair{-1, "6 False"}}) {
        char line[256];
        std::snprintf(line, sizeof line, range, least);
        EXPECT_EQ(world.text(line), expected) << least;
    }
    EXPECT_EQ(world.text("var t = MAP.GetRandomFreeXY(1, 0) == null; t"), "True");
    // The tile is random, so only its area can be checked.
    EXPECT_EQ(world.text("var xy = MAP.GetRandomFreeXY(1, -1); var t = MAP.GetTile(xy).area; t"), "1");
}

TEST(MapObjects, IdsAreTheLowestFreeAndObjectsGoWhenDeleted) {
    ScriptWorld world;
    world.open();
    // Ids start at 1 and the lowest free one is handed out, so after object 1 is deleted the flag
    // takes its number again.
    EXPECT_EQ(world.text("var a = MAP.AddMapObject({name: 'tent', xy: {x: 3, y: 3}, resid: 'res:9'}); "
                         "var b = MAP.AddMapObject({name: 'tent', xy: {x: 4, y: 3}, resid: 'res:9'}); "
                         "var t = a + ' ' + b + ' ' + MAP.GetMapObject(b).id; t"),
              "1 2 2");
    world.eval("MAP.DelMapObject(1)");
    EXPECT_EQ(world.text("var t = MAP.GetMapObject(1) == null; t"), "True");
    EXPECT_EQ(world.text("var t = MAP.AddMapObject({name: 'flag', xy: {x: 5, y: 3}, resid: 'x', "
                         "scale: {x: 0.5, y: 0.5, z: 0.5}}); t"),
              "1");
    // The 0.5 given when the object was added reads back as 0, while a scale assigned afterwards
    // keeps its fraction.
    EXPECT_EQ(world.text("var o = MAP.GetMapObject(1); var t = o.name + ' ' + o.scale.x; t"), "flag 0");
    world.eval("MAP.GetMapObject(1).scale = {x: 0.5, y: 2, z: 1}");
    EXPECT_EQ(world.text("var t = MAP.GetMapObject(1).scale.x; t"), "0.5");
    world.eval("var p = MAP.Grid2Pos({x: 6, y: 3}); MAP.GetMapObject(1).position = p");
    EXPECT_EQ(world.text("var t = MAP.GetMapObject(1).position.x == MAP.Grid2Pos({x: 6, y: 3}).x; t"),
              "True");
    // A rotation or a position given as a bare number is refused.
    EXPECT_NE(failureOf(world, "MAP.AddMapObject({name: 'x', xy: {x: 1, y: 1}, rotate: 3})"), "");
    EXPECT_NE(failureOf(world, "MAP.GetMapObject(1).position = 4"), "");
}

TEST(MapObjects, AScriptMayPlaceTwoThousandAndFillsAGapFirst) {
    ScriptWorld world;
    world.open();
    // 2000 objects is the most there may be; the next call throws and the script can catch it.
    world.eval(
        "for (var i = 0; i < 2000; ++i) MAP.AddMapObject({name: 'tent', xy: {x: 3, y: 3}, resid: 'x'})");
    EXPECT_EQ(
        world.text("var e = ''; try { MAP.AddMapObject({name: 'tent', xy: {x: 3, y: 3}, resid: 'x'}); } "
                   "catch (x) { e = x.message; } e"),
        "There are too many map objects.");
    // One deletion makes room again, and the new object fills the gap at 1234 instead of taking a
    // number past the end. Its neighbours keep their ids.
    world.eval("MAP.DelMapObject(1234)");
    EXPECT_EQ(world.text("var t = MAP.AddMapObject({name: 'flag', xy: {x: 3, y: 3}, resid: 'x'}); t"),
              "1234");
    EXPECT_EQ(world.text("var t = MAP.GetMapObject(2000).name; t"), "tent");
}

TEST(MapEffects, EachWaitsAsItSaysAndOddNamesPlayNothing) {
    ScriptWorld world;
    world.open();
    ports::transcript().clear();
    world.eval("MAP.PlayEffect('explosion', {xy: {x: 3, y: 4}})");
    world.eval("MAP.PlayEffect('explosion', {xy: {x: 3, y: 5}, async: false})");
    // A name that is not played raises no error even without its options, and adds nothing to the
    // count of explosions below.
    world.eval("MAP.PlayEffect('zhanfa_qiang', {})");
    world.eval("MAP.PlayEffect('army_format', {armyid: 1, format: 12, async: false})");
    EXPECT_EQ(ports::transcript().count("playExplosion"), 2);
    // An effect that is known does check its options: it throws when they are no object, lack the
    // tile, name an army that does not exist or hold an empty path.
    EXPECT_NE(failureOf(world, "MAP.PlayEffect('explosion', 4)"), "");
    EXPECT_NE(failureOf(world, "MAP.PlayEffect('explosion', {})"), "");
    EXPECT_NE(failureOf(world, "MAP.PlayEffect('army_face_to', {armyid: 99, xy: {x: 1, y: 1}})"), "");
    EXPECT_NE(failureOf(world, "MAP.PlayEffect('army_move_by_path', {armyid: 1, path: []})"), "");
    EXPECT_NE(failureOf(world, "MAP.PlayEffect()"), "");
}

TEST(MapEffects, AnArmyTurnedByAScriptKeepsItsNewFacing) {
    ScriptWorld world;
    world.open();
    // The expected facing comes from the map's own calculation. The assertion after it makes sure
    // that the army looks elsewhere at first, or the test would pass without any turn.
    const CONST::MAP_DIR toward = MapData::calcGridDir({12, 8}, {12, 7});
    ASSERT_NE(world.army(1).dir, toward);
    world.eval("MAP.PlayEffect('army_face_to', {armyid: 1, xy: {x: 12, y: 7}})");
    EXPECT_EQ(world.army(1).dir, toward);
}

TEST(MapPicking, ThePlayersPickOrNullAndTheColourMustBeA32BitNumber) {
    ScriptWorld world;
    world.open();
    const char* pick =
        "var t = MAP.ShowIndicator([{x: 1, y: 1}, {x: 2, y: 1}], -16776961); "
        "var u = t == null ? 'none' : t.x + ',' + t.y; u";
    EXPECT_EQ(world.text(pick), "none");  // the absent player cancels
    // Queues one answer for the next pick; without one, the pick above was cancelled and gave
    // null.
    ports::commandAnswers().tile.push_back(GridXY{2, 1});
    EXPECT_EQ(world.text(pick), "2,1");
    // The same colour bits as in the picks above, but unsigned: 4278190335 - 2^32 = -16776961.
    // Only the signed form fits a 32-bit number, so this one is refused.
    EXPECT_NE(failureOf(world, "MAP.ShowIndicator([{x: 1, y: 1}], 4278190335)"), "");
    EXPECT_NE(failureOf(world, "MAP.ShowIndicator(5, 0)"), "");
}

}  // namespace
