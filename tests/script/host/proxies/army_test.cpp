// The army object: what a script writes goes through the record's bounds, and moves go through the map.
#include "state/records/army.h"

#include "base/log.h"
#include "rules/formulas/army_attributes.h"
#include "script/host/proxies/records_world.h"
#include "setup/consistency.h"

namespace {

using CONST::ARMYSTATE;

// The script variable a, bound here to army 1, outlives the run that declares it, so each test
// goes on from it in its own run calls and can compare what the script reads with world.army(1).
class Army : public RecordsTest {
protected:
    Army() {
        open();
        run("var a = Story.GetArmy(1);");
    }
};

TEST_F(Army, WritesKeepWithinTheRecordsBounds) {
    // Each value lies above its upper bound, so what comes back is the bound itself: 9 turns read
    // as 7, and 500 movement points as 100. None of these writes is an error.
    EXPECT_EQ(run("a.gold = 1000000; a.food = 1000000; a.stateturns = 9; a.mp = 500; "
                  "[a.gold, a.food, a.stateturns, a.mp];"),
              "[10000, 50000, 7, 100]");
    EXPECT_EQ(run("a.soldier = -5; a.soldier;"), "0");
    EXPECT_EQ(world.army(1).soldier, 0);
}

TEST_F(Army, WrittenValuesAreConvertedToWholeNumbers) {
    // Halves go to the even neighbour, neither always up nor cut off: 2.5 is stored as 2, but 3.5
    // as 4. A text counts when it spells a whole number.
    const std::pair<const char*, int> cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"'7'", 7}, {"null", 0}, {"true", 1}};
    for (const auto& [written, stored] : cases) {
        run(std::string("a.targetid = ") + written + ";");
        EXPECT_EQ(world.army(1).targetid, stored) << written;
    }
    // These must throw before anything is stored. The record therefore still holds 1, left by the
    // "true" case that ended the loop above.
    for (const char* refused : {"'7.5'", "4294967296", "{}", "'many'"}) {
        EXPECT_THAT(run(std::string("a.targetid = ") + refused + ";"), testing::StartsWith("error:"))
            << refused;
        EXPECT_EQ(world.army(1).targetid, 1);
    }
    // A write to the id is dropped without an error, unlike the refused values above.
    EXPECT_EQ(run("a.id = 5; a.id;"), "1");
}

TEST_F(Army, WritingItsTileMovesItThereAtOnce) {
    EXPECT_EQ(run("a.xy = {x: 14, y: 9}; [a.xy.x, a.xy.y];"), "[14, 9]");
    // The army's own position and the grid's armyid must change together: the tile it left gives
    // up its number, and the new one takes it.
    EXPECT_EQ(world.tile({12, 8}).armyid, 0);
    EXPECT_EQ(world.tile({14, 9}).armyid, 1);
    // A tile that is taken is no error for the script: the army just stays where it stands.
    EXPECT_EQ(run("a.xy = Story.GetArmy(2).xy; [a.xy.x, a.xy.y];"), "[14, 9]");  // army 2 holds that tile
    EXPECT_EQ(run("a.xy = {x: 14, y: 9}; a.acted;"), "False");                   // its own is no move
    // A coordinate left out counts as 0, so {x: 3} means the tile (3, 0).
    EXPECT_EQ(run("a.xy = {x: 3}; [a.xy.x, a.xy.y];"), "[3, 0]");
    // A tile off the map and a value that is no tile at all both throw, and the army is still on
    // (3, 0) afterwards.
    EXPECT_THAT(run("a.xy = {x: 300, y: 9};"), testing::StartsWith("error:"));
    EXPECT_THAT(run("a.xy = 5;"), testing::StartsWith("error:"));
    EXPECT_EQ(world.army(1).cxy, GridXY(3, 0));
}

TEST_F(Army, StateAndOrdersAreStored) {
    // The flag is set and then cleared in one run, so the last write must win. The numbers for
    // state and aitype are those of the game's own enums: 1 is CONFUSE and 2 is MOVE.
    run("a.state = 1; a.aitype = 2; a.targetid = 5; a.destxy = {x: 1, y: 2}; a.acted = true; a.acted = "
        "false;");
    // The reference stays bound to the same record, so the checks further down see the states
    // written by later runs.
    const DataArmy& army = world.army(1);
    EXPECT_EQ(army.state, ARMYSTATE::CONFUSE);
    EXPECT_EQ(army.delegateType, CONST::ARMYDELEGATE::MOVE);
    EXPECT_EQ(army.targetid, 5);
    EXPECT_EQ(army.dxy, GridXY(1, 2));
    EXPECT_FALSE(army.acted);
    // A state that the game does not name is stored as written: the game asks only whether the army
    // is in good order, and whether it was deceived.
    EXPECT_EQ(run("a.state = 3; a.state;"), "3");
    EXPECT_EQ(army.state, ARMYSTATE{3});
    EXPECT_EQ(run("a.state = -1; a.state;"), "-1");
    EXPECT_EQ(army.state, ARMYSTATE{-1});
}

TEST_F(Army, WithoutAMapItsLooksAreCheckedAndIgnored) {
    // With no map to show the army, these members take a write without an error and still read as
    // undefined.
    EXPECT_EQ(
        run("a.unit_count = 3; a.unit_scale = 1.5; [a.unit_count, a.unit_scale, a.frames, a.flag_enable];"),
        "[undefined, undefined, undefined, undefined]");
    // Well-formed frames are six lists of texts, and a list may hold more than one. The closing 1
    // gives the run a result of its own to compare.
    EXPECT_EQ(
        run("a.frames = [['res:1'], ['res:1'], ['res:1'], ['res:1'], ['res:1'], ['res:2', 'res:3']]; 1;"),
        "1");
    // The shape is checked although the value is then ignored. In turn: no list at all, six empty
    // lists, five lists in place of six, and a number where a text belongs.
    for (const char* refused : {"a.frames = 5;", "a.frames = [[], [], [], [], [], []];",
                                "a.frames = [['r'], ['r'], ['r'], ['r'], ['r']];",
                                "a.frames = [['r'], ['r'], ['r'], ['r'], ['r'], [6]];"})
        EXPECT_THAT(run(refused), testing::StartsWith("error:")) << refused;
}

TEST_F(Army, ItsHeroesAreAListThatTheArmyRefreshKeepsUpToDate) {
    run("var heroes = a.heroids;");
    // Changing the record directly does not reach the list that the script holds; it still reads
    // [2] until UpdateArmyInfo runs. The refresh then fills that same list object, so a script
    // that kept it sees the new hero too.
    world.army(1).heroidlist.push_back(1);
    EXPECT_EQ(run("heroes;"), "[2]");
    story().UpdateArmyInfo(world.army(1));
    EXPECT_EQ(run("var same = heroes == a.heroids; [heroes, same];"), "[[2, 1], True]");
    EXPECT_EQ(run("[a.trans];"), "[undefined]");
}

TEST_F(Army, ItsAttributesStandUntilTheRulesWorkThemOutAgain) {
    // Taken before the script writes, since the recalculation at the end must bring back exactly
    // this figure.
    const int attack = world.army(1).atk_l;
    EXPECT_EQ(run("a.attr.atk_l = 80; a.attr.build = 7; [a.attr.atk_l, a.attr.build];"), "[80, 7]");
    // The script's attr.build is the record's devspeed.
    EXPECT_EQ(world.army(1).devspeed, 7);
    run("Story.DoCalcArmyAttr(1);");
    EXPECT_EQ(world.army(1).atk_l, attack);
}

// The check of what the game keeps takes a figure that a script wrote for the script's, not for one left
// stale, until the game works the figures out again.
TEST_F(Army, ItsAttributesWrittenByAScriptAreNotTakenForStaleOnes) {
    // The check returns how many kept figures disagree with the rules, so it has to start from 0
    // for the later counts to mean anything.
    ASSERT_EQ(Datacenter::check_caches(), 0);
    for (const char* member : {"atk_l", "def_l", "mp_l", "atk_w", "def_w", "mp_w", "zhi", "build"}) {
        run(std::string("a.attr.") + member + " = 2;");
        EXPECT_EQ(Datacenter::check_caches(), 0) << member;
    }
    EXPECT_EQ(world.army(1).zhi, 2);

    // Working the figures out again ends the script's claim on all those written in the loop. Only
    // atk_l is then written anew, so the change to def_l below counts as stale, and the check
    // finds one figure and not two.
    run("Story.DoCalcArmyAttr(1); a.attr.atk_l = 2;");
    world.army(1).def_l += 1;  // not by the script: stale
    // The capture has to be in place before the check runs, as the check logs the stale figure
    // while it counts.
    const Log::Capture log;
    EXPECT_EQ(Datacenter::check_caches(), 1);
    EXPECT_TRUE(log.contains("cache: def_l of 1"));
    EXPECT_EQ(world.army(1).atk_l, 2);
}

TEST_F(Army, ADestroyedArmyIsReadAsItWasLeft) {
    run("a.soldier = 1234;");
    // The script's object outlives the army: it still gives the last soldiers, 1234, while a fresh
    // lookup of the same id gives undefined.
    EXPECT_EQ(runAsync("Story.DoArmyDie(1); var left = [a.soldier, Story.GetArmy(1)]; left;"),
              "[1234, undefined]");
    // Moving a destroyed army or changing its state throws, whereas a plain figure such as gold
    // can still be written and read back.
    EXPECT_THAT(run("a.xy = {x: 1, y: 1};"), testing::StartsWith("error:"));
    EXPECT_THAT(run("a.state = 1;"), testing::StartsWith("error:"));
    EXPECT_EQ(run("a.gold = 7; a.gold;"), "7");
}

}  // namespace
