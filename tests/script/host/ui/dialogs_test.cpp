/*
 * Checks the dialogs that scripts open through UI and MAP, with no window. A test queues the
 * player's answers in ports::answers(), runs a script line, and reads what was shown from
 * ports::transcript() and what the script got back from the value. Both stores are global, so the
 * fixture clears the transcript before each of its tests and the answers after it.
 */
#include <gtest/gtest.h>

#include "ports/windowless/answers.h"
#include "ports/windowless/transcript.h"
#include "script/host/script_world.h"

namespace {

struct Dialogs : ::testing::Test {
    void SetUp() override {
        world.open();
        ports::transcript().clear();
    }
    // Unused answers would otherwise be given to the questions of the next test.
    ~Dialogs() override { ports::answers() = {}; }

    std::vector<ports::Shown> shown(std::string_view what) const { return ports::transcript().all(what); }

    ScriptWorld world;
};

TEST_F(Dialogs, AMessageBoxHasAPageForEachText) {
    world.eval("UI.MsgBox('', ['one', 'two'])");
    EXPECT_EQ(ports::transcript().texts("eventMsgbox"), (std::vector<std::string>{"one", "two"}));
    ports::transcript().clear();
    // A value that is neither text nor a list still opens the box, with one empty page.
    world.eval("UI.MsgBox('', 5)");
    EXPECT_EQ(ports::transcript().texts("eventMsgbox"), std::vector<std::string>{""});

    // An error's stack is an array that the host made.
    world.eval(
        "var stack = null; var f = function() { try { nothing(); } catch (e) { stack = e.stack; } }; f()");
    // The depth of the stack is not fixed here, so its length is asked of the script and compared
    // with the number of pages.
    const int lines = std::stoi(world.text("var t = stack.length; t"));
    ASSERT_GT(lines, 0);
    ports::transcript().clear();
    world.eval("UI.MsgBox('', stack)");
    EXPECT_EQ(ports::transcript().texts("eventMsgbox").size(), static_cast<std::size_t>(lines));
    EXPECT_NE(ports::transcript().texts("eventMsgbox")[0], "");
}

// A message box of three pages of 3.2 million characters took 900 MB.
TEST_F(Dialogs, AShownTextHoldsWhatAScreenCanAndNoMore) {
    // 16384 characters is the longest text accepted. The limit holds for each text and not for
    // their sum, so two such pages pass. `longest` is a global and stays for the calls below.
    world.eval("var longest = 'x'.repeat(16384), e = []");
    world.eval("UI.MsgBox('', [longest, longest])");
    EXPECT_EQ(ports::transcript().texts("eventMsgbox").size(), 2u);
    // Each call has one text of 16385 characters, in a different place: a page, a menu entry, a
    // title, a tab or a cell.
    for (const char* call :
         {"UI.MsgBox('', longest + 'x')", "UI.MsgBox('', ['a', longest + 'x'])", "UI.Talk(1, longest + 'x')",
          "UI.Talks([{heroid: 1, msg: [longest + 'x']}])", "UI.Menu(['a', longest + 'x'])",
          "UI.Confirm(longest + 'x')", "MAP.BubbleTalk({x: 3, y: 3}, longest + 'x')",
          "MAP.BubbleText({x: 3, y: 3}, longest + 'x')",
          "UI.ShowList({data: [Story.GetHero(1)], title: longest + 'x'})",
          "UI.ShowList({data: [['a']], config: {tabs: [longest + 'x'], titles: []}})",
          "UI.ShowList({data: [['a']], config: {tabs: [], titles: [{tabid: -1, text: longest + 'x'}]}})",
          "UI.ShowList({data: [['a', longest + 'x']], config: {tabs: [], titles: []}})"}) {
        ports::transcript().clear();
        EXPECT_EQ(world.text(std::string("var m = ''; try { ") + call + "; } catch (x) { m = x.message; } m"),
                  "The text is too long.")
            << call;
        // Even the box whose first page is just 'a' shows nothing, so all pages are checked before
        // the first one appears.
        EXPECT_TRUE(ports::transcript().all("eventMsgbox").empty()) << call;
    }
}

TEST_F(Dialogs, TalksAreSpokenLineByLine) {
    world.eval("UI.Talk(1, []); UI.Talk(1, ['a', 'b'])");
    // The empty list speaks no line, so only 'a' and 'b' are counted.
    ASSERT_EQ(shown("talk").size(), 2u);
    EXPECT_EQ(shown("talk")[1].text, "b");
    EXPECT_EQ(shown("talk")[1].id, 1);
    EXPECT_ANY_THROW(world.eval("UI.Talk(1, ['a', 2])"));

    world.eval("UI.Talks([{heroid: 3, msg: 'x'}, {heroid: 99, msg: ['y', 'z']}])");
    // One line from the first entry and two from the second make three. Hero 99 is not in this
    // world, so his lines carry the id 0.
    ASSERT_EQ(shown("conversation").size(), 3u);
    EXPECT_EQ(shown("conversation")[0].id, 3);
    EXPECT_EQ(shown("conversation")[2].id, 0);  // a nameless speaker
}

TEST_F(Dialogs, QuestionsGiveThePlayersAnswer) {
    ports::answers().choose.push_back(2);
    EXPECT_EQ(world.text("var t = UI.Menu(['a', 'b', 'c']); t"), "2");
    EXPECT_ANY_THROW(world.eval("UI.Menu('a')"));
    EXPECT_ANY_THROW(world.eval("UI.Menu(['a', 1])"));
    // One answer is queued for two questions. The second finds none left and gives False.
    ports::answers().confirm.push_back(true);
    EXPECT_EQ(world.text("var t = UI.Confirm('March?') + ' ' + UI.Confirm('Again?'); t"), "True False");
}

TEST_F(Dialogs, ListsOfRowsTheScriptDescribes) {
    // Empty data and rows of a wrong type give null and a log line, without an exception.
    EXPECT_EQ(world.text("var t = UI.ShowList({data: []}) == null; t"), "True");
    EXPECT_TRUE(world.log.contains("ShowList.param.data.len=0"));
    EXPECT_EQ(world.text("var t = UI.ShowList({data: [5]}) == null; t"), "True");
    EXPECT_TRUE(world.log.contains("ShowList.param.data invalid object type:"));

    const std::string described =
        "var c = {tabs: ['All'], titles: [{tabid: -1, text: 'Name', width: 0}]}; "
        "var rows = [['Liu'], ['Guan'], ['Zhang']]; ";
    // With no answer queued and nothing forced, the script gets an empty array, not null.
    EXPECT_EQ(world.text(described + "var t = UI.ShowList({data: rows, config: c}).length; t"), "0");
    // When two rows must be chosen and no answer is queued, the first two of the three are taken,
    // given as indexes from 0.
    EXPECT_EQ(world.text(described + "var t = UI.ShowList({data: rows, config: c, min_selection: 2, "
                                     "max_selection: 2, force_selection: true}); t"),
              "[0, 1]");
    // A config has to have its tabs as well as its titles, and the parameter has to be an object;
    // otherwise the call throws.
    EXPECT_ANY_THROW(world.eval("UI.ShowList({data: [['a']], config: {titles: []}})"));
    EXPECT_ANY_THROW(world.eval("UI.ShowList(3)"));
}

TEST_F(Dialogs, ListsOfRecordsLeaveOutWhatIsNoHero) {
    const std::string heroes = "var data = [Story.GetHero(1), null, Story.GetHero(3)]; ";
    ports::answers().pickFromList.push_back(std::vector<int>{1});
    EXPECT_EQ(world.text(heroes + "var t = UI.ShowList({data: data, max_selection: 1}); t"), "[1]");
    ASSERT_EQ(shown("pickFromList").size(), 1u);
    // Three entries went in, but the null in the middle makes no row.
    EXPECT_EQ(shown("pickFromList")[0].value, 2);  // rows

    // nullopt stands for a list closed without a choice, which the script sees as an empty array.
    ports::answers().pickFromList.push_back(std::nullopt);
    EXPECT_EQ(world.text(heroes + "var t = UI.ShowList({data: data, max_selection: 1}).length; t"), "0");
    EXPECT_EQ(world.text("var t = UI.ShowList({data: [Story.GetGroup(1), Story.GetGroup(2)]}).length; t"),
              "0");
    // Groups and heroes may each fill a list, but not the same one.
    EXPECT_ANY_THROW(world.eval("UI.ShowList({data: [Story.GetGroup(1), Story.GetHero(1)]})"));
}

// A list of buildings is one list, whatever kinds it mixes.
TEST(BuildingLists, CitiesGatesAndHarboursShareOneList) {
    // This test has its own world because the gate has to be added before open(), which the
    // fixture has already called by the time a test body runs.
    ScriptWorld world;
    world.addGate(4, {15, 3}, 1);
    world.open();
    const std::string mixed =
        "var data = [Story.GetBuilding(1), Story.GetBuilding(4), Story.GetBuilding(2)]; ";
    EXPECT_EQ(world.text(mixed + "var t = UI.ShowList({data: data}).length; t"), "0");
    // A forced choice of all three gives each index, so no building was left out for its kind.
    EXPECT_EQ(world.text(mixed + "var t = UI.ShowList({data: data, min_selection: 3, max_selection: 3, "
                                 "force_selection: true}); t"),
              "[0, 1, 2]");
    EXPECT_ANY_THROW(world.eval("UI.ShowList({data: [Story.GetBuilding(4), Story.GetHero(1)]})"));
}

TEST_F(Dialogs, TheScreensSizeIsReadOnly) {
    // The write is ignored without an error, so the width read before it still matches.
    EXPECT_EQ(world.text("var w = UI.ScreenWidth; UI.ScreenWidth = 5; var t = UI.ScreenWidth == w; t"),
              "True");
}

}  // namespace
