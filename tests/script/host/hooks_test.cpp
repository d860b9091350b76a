/*
 * Registers script handlers through RegGameHandler and calls them through ports::script() as the
 * game does. Rule hooks give an answer, and no answer means that the built-in rule applies; event
 * hooks only hear what happened and are called inside world.run. The tests cover how answers are
 * converted, what becomes of hooks that throw, never end or are not functions, and which arguments
 * a handler is given. The last one lets the turn loop and the army code call the hooks themselves.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "ports/script.h"
#include "rules/formulas/army_attributes.h"
#include "script_world.h"
#include "state/records/army.h"
#include "state/records/const.h"
#include "turn/new_turn.h"

namespace {

TEST(Hooks, RuleAnswersAreReadAsTheirKindAndTheRestIsNoAnswer) {
    ScriptWorld world;
    world.open(R"(
        var answer = null;
        RegGameHandler({
            CheckGameEnd: function() { return answer; },
            CalcRecuitRate: function(a, b) { return answer; },
        });
    )");
    ports::ScriptPort& script = ports::script();
    struct Case {
        const char* answer;
        std::optional<int> integer;
        std::optional<float> rate;
    };
    // Whole numbers are rounded with halves going to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4. The rate keeps the fraction. true reads as 1 and a string counts if it spells a number;
    // null, other text and objects are no answer.
    for (const Case& c :
         {Case{"2.5", 2, 2.5f}, Case{"3.5", 4, 3.5f}, Case{"true", 1, 1.f}, Case{"'7'", 7, 7.f},
          Case{"null", {}, {}}, Case{"'seven'", {}, {}}, Case{"{}", {}, {}}}) {
        world.eval(std::string("answer = ") + c.answer + ";");
        EXPECT_EQ(script.Handle_CheckGameEnd(), c.integer) << c.answer;
        EXPECT_EQ(script.Handle_CalcRecuitRate(1, 2), c.rate) << c.answer;
    }
}

TEST(Hooks, AHookThatThrowsFallsBackToTheBuiltInRule) {
    ScriptWorld world;
    // The second hook fails by reading a member of a name that was never defined, the others by a
    // throw of their own. For a rule hook both end alike, as no answer.
    world.open(R"(RegGameHandler({
        CheckGameEnd: function() { throw "no"; },
        CalcArmyAttr: function(id) { return undefinedName.atk; },
        OnNewTurn: function() { throw "broken turn"; },
    });)");
    EXPECT_EQ(ports::script().Handle_CheckGameEnd(), std::nullopt);
    EXPECT_EQ(ports::script().Handle_CalcArmyAttr(1), std::nullopt);
    world.run([] { ports::script().Handle_OnNewTurn(); });
    EXPECT_TRUE(world.log.contains("Error: broken turn"));
}

TEST(Hooks, AHookThatNeverEndsIsStoppedAsAFailingOneAndTheGameGoesOn) {
    ScriptWorld world;
    // The loops sit in different places: in the handler, in a function it calls, in a try whose
    // catch loops again, and in a callback that GetHeros calls back from the game's side. The stop
    // has to get out of all of them.
    world.open(R"(
        function spin() { for (;;) {} }
        RegGameHandler({
            OnStoryStart: spin,
            OnNewTurn: function() { while (true) {} },
            OnStorySave: function() { try { spin(); } catch (e) { spin(); } },
            CalcArmyAttr: spin,
            CalcRecuitRate: function() { return Story.GetHeros(function(hero) { spin(); }).length; },
            CheckGameEnd: function() { return 2; },
        });
    )");
    ports::ScriptPort& script = ports::script();
    world.run([&] {
        script.Handle_OnStoryStart();
        script.Handle_OnNewTurn();
        script.Handle_OnStorySave();
    });
    EXPECT_EQ(script.Handle_CalcArmyAttr(1), std::nullopt);
    EXPECT_EQ(script.Handle_CalcRecuitRate(1, 2), std::nullopt);
    const auto stopped = std::ranges::count_if(world.log.warnings, [](const std::string& line) {
        return line.starts_with("Error: The script was stopped: it ran for more than");
    });
    // One warning for each of the five hooks that loop. The one with the catch adds no second
    // warning, though its catch starts the loop again.
    EXPECT_EQ(stopped, 5);
    // A stopped hook leaves the context usable, so the next one still runs and answers.
    EXPECT_EQ(script.Handle_CheckGameEnd(), 2);
}

TEST(Hooks, OnlyTheHandlersOwnFunctionsAreHooks) {
    ScriptWorld world;
    // CheckGameEnd is found only through the prototype here. It is passed over silently, as if the
    // handler did not have it.
    world.open(R"(
        var Base = function() {};
        Base.prototype.CheckGameEnd = function() { return 1; };
        RegGameHandler(new Base());
    )");
    EXPECT_EQ(ports::script().Handle_CheckGameEnd(), std::nullopt);
    EXPECT_FALSE(world.log.contains("not found"));

    // A member of the handler's own that is no function is worth a message, unlike one that is
    // simply absent.
    world.eval("RegGameHandler({CheckGameEnd: 5});");
    EXPECT_EQ(ports::script().Handle_CheckGameEnd(), std::nullopt);
    EXPECT_TRUE(world.log.contains("function CheckGameEnd not found"));

    // Called without an argument, RegGameHandler leaves the earlier handler in force. Called with
    // something that is no object, as with the 5 below, it takes the handler away.
    world.eval("RegGameHandler({CheckGameEnd: function() { return 1; }}); RegGameHandler();");
    EXPECT_EQ(ports::script().Handle_CheckGameEnd(), 1);
    world.eval("RegGameHandler(5);");
    EXPECT_EQ(ports::script().Handle_CheckGameEnd(), std::nullopt);
}

TEST(Hooks, AMissingMemberOfAnAnswerIsZero) {
    ScriptWorld world;
    world.open(R"(RegGameHandler({
        CalcArmyAttr: function(id) { return {atk_l: 80}; },
        CalcAttackArmyArmy: function(a, b, tactic, critical) { return {}; },
        CalcAttackArmyFacility: function(a, f, tactic, critical) { return {soldier: 5}; },
        CalcCityBuildFacilityTypes: function(city, usual) {
            return usual.length == 2 ? [] : usual.length == 1 ? [1, 5, 2, '6', 3] : 7;
        },
        CalcArmyBuildFacilityTypes: function(army, usual) { return [1, 5, 2, '6', 3]; },
    });)");
    ports::ScriptPort& script = ports::script();
    EXPECT_EQ(script.Handle_CalcArmyAttr(1)->atk_l, 80);
    EXPECT_EQ(script.Handle_CalcArmyAttr(1)->buildspeed, 0);
    // An empty object is still an answer: the damage is missing from it and so reads as 0, which
    // is not the same as leaving it to the built-in rule.
    EXPECT_EQ(script.Handle_CalcAttackArmyArmy(1, 2, CONST::ZHANFAID::TUCI, false), 0);
    // Here an object with nothing but soldier is no answer, where the hook above read an empty one
    // as 0.
    EXPECT_EQ(script.Handle_CalcAttackArmyFacility(1, 1, CONST::ZHANFAID::ID_INVALID, false), std::nullopt);
    // The length of the usual list picks the script's branch: two entries give an empty list,
    // three give the number 7, and one gives the mixed list. An empty list is a valid answer,
    // while a 7 is no list and so no answer.
    const std::vector<int> two = {1, 2}, three = {1, 2, 3};
    EXPECT_EQ(script.Handle_CalcCityBuildFacilityTypes(1, two), std::vector<int>{});
    EXPECT_EQ(script.Handle_CalcCityBuildFacilityTypes(1, three), std::nullopt);
    const std::vector<int> one = {5};
    // From 1, 5, 2, '6' and 3 only 5 and 6 are left, the string '6' having been read as a number.
    EXPECT_EQ(script.Handle_CalcCityBuildFacilityTypes(1, one),
              (std::vector<int>{5, 6}));  // no city, gate or harbour
    // Its dialog lets an army pick none but the military works.
    EXPECT_EQ(script.Handle_CalcArmyBuildFacilityTypes(1, two), (std::vector<int>{1, 5, 2, 6, 3}));
}

TEST(Hooks, EventsHandOverTheirArguments) {
    ScriptWorld world;
    // The tactic arrives as its name, so it equals "ID_INVALID" and not 0. The brothers come as a
    // list with a length and an index but no push, so a handler cannot add to it.
    world.open(R"(
        var heard = [];
        RegGameHandler({
            OnArmyAction: function(id, action) {
                heard.push(id + ":" + action.cmd + ":" + (action.zfid == "ID_INVALID") + ":" + (action.zfid == 0));
            },
            OnArmyDead: function(id, source) { heard.push(id + ":" + (source === null ? "none" : source.source_armyid)); },
            OnHeroBecameBrothers: function(ids) { heard.push(ids.length + ":" + ids[1] + ":" + (ids.push === null)); },
            OnMapClick: function(xy) { heard.push(xy.toString()); },
        });
    )");
    world.run([] {
        ports::script().Handle_OnArmyAction(1, ports::AttackAction{.destarmyid = 2});
        ports::script().Handle_OnArmyDead(2, 1, 0);
        // With neither an army nor anything else behind the death, the handler gets null as its
        // source, so a script must test for that before reading source_armyid.
        ports::script().Handle_OnArmyDead(2, 0, 0);
        const std::vector<int> brothers = {1, 2, 3};
        ports::script().Handle_OnHeroBecameBrothers(brothers);
        ports::script().Handle_OnMapClick({12, 7});
    });
    EXPECT_EQ(world.text("heard.join('|')"), R"(1:attack:True:False|2:1|2:none|3:2:True|{"x":12,"y":7})");
}

}  // namespace

namespace {

TEST(Hooks, TheGameCallsThemFromItsOwnPlaces) {
    ScriptWorld world;
    world.addScript("main.js", R"(
        var turns = 0;
        RegGameHandler({
            OnNewTurn: function() { turns++; },
            CalcArmyAttr: function(id) { return {atk_l: 77}; },
        });
    )");
    ASSERT_NE(world.openScenario(), nullptr);
    // One call of the turn loop must reach OnNewTurn exactly once.
    world.run([] { TurnLoop::nextXun(false); });
    EXPECT_EQ(world.text("turns"), "1");
    // Writes the hook's answer into the army's own record, where the rest of the game reads it.
    DataHelper::applyScriptedArmyAttr(world.army(1));
    EXPECT_EQ(world.army(1).atk_l, 77);
}

}  // namespace
