/*
 * Checks how scripts load a widget document, find widgets by path, change them and add new ones.
 * Each test starts with "dlg.json" already loaded and its root kept in the script variable `root`.
 * Results are read from two sides: the script's view through `world.text`, and the built nodes
 * through `CustomUIHelper::Inst().findWidget`, since the two can differ. Refused calls are told
 * apart by whether they return null or raise an error, which `messageOf` and `failureOf` turn into
 * text.
 */
#include <gtest/gtest.h>

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "script/host/script_world.h"
#include "script/host/ui/custom_ui.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/store/datacenter.h"

namespace {

// The document is uneven on purpose of the tests: two widgets share the name "ok", "odd" has a
// type that is not supported and carries a child, and the panel's position has fractions.
constexpr const char* kDialog = R"({"app": "org.meridox.game", "ver": 1, "name": "dlg", "res": {},
  "children": [
    {"type": "image", "name": "panel", "texture": "ui:board", "active": true,
     "position": {"x": 10.7, "y": -3.2}, "size": {"x": 300, "y": 200}, "children": [
       {"type": "text", "name": "ok", "text": "first", "active": true},
       {"type": "text", "name": "ok", "text": "second", "active": true}]},
    {"type": "shape", "name": "odd", "children": [{"type": "text", "name": "lost"}]},
    {"type": "input", "name": "entry", "text": "typed"}]})";

/// A started game whose scenario's author tries the document "dlg.json" from the data folder.
class Widgets : public ::testing::Test {
protected:
    // The file has to exist before the script loads it. `root` stays a variable of the script, and
    // later lines of a test use it.
    void SetUp() override {
        world.open();
        Datacenter::curGame->story->isMyStory = true;
        GameDB::writeTextFile("dlg.json", kDialog);
        world.eval("var root = UI.LoadWidget('dlg.json')");
    }

    /// The message of the error that a line raises, whether the script or the host catches it.
    std::string messageOf(const std::string& line) {
        // The line is put into a script `try` and gets its semicolon there. An empty result means
        // that nothing was raised.
        try {
            return world.text("var e = ''; try { " + line + "; } catch (x) { e = x.message; } e");
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // Unlike `messageOf`, this turns the whole thrown value into text, not its `message`. The
    // tests only ask whether the result is empty.
    std::string failureOf(const std::string& line) {
        try {
            return world.text("var e = ''; try { " + line + "; } catch (x) { e = '' + x; } e");
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // Variables declared in one call are still there in the next, so a test can set `w` once and
    // go on using it.
    ScriptWorld world;
};

TEST_F(Widgets, PathsNameADocumentAndThenTheLastWidgetOfEachName) {
    EXPECT_EQ(world.text("var t = UI.GetWidget('dlg/panel/ok').text; t"), "second");
    EXPECT_EQ(world.text("var t = UI.GetWidget('dlg/entry').text; t"), "typed");
    // A document's name alone is not a widget's path. "odd" is not built because of its type, and
    // its child "lost" goes with it although text is a supported type.
    for (const char* path : {"dlg", "dlg/none", "other/panel", "dlg/odd", "dlg/odd/lost"})
        EXPECT_EQ(world.text(std::string("var t = UI.GetWidget('") + path + "') == null; t"), "True") << path;
    EXPECT_TRUE(world.log.contains("unsupport type:shape"));
    // Both widgets named "ok" exist as children, though a path reaches only the second.
    EXPECT_EQ(world.text("var t = UI.GetWidget('dlg/panel').children.length; t"), "2");
    world.eval("UI.DelWidget('dlg/panel')");
    EXPECT_EQ(world.text("var t = UI.GetWidget('dlg/panel') == null; t"), "False");
}

TEST_F(Widgets, ADocumentIsLoadedOnce) {
    // Loading the same document again raises an error, whereas a file that is not found gives
    // null.
    EXPECT_NE(failureOf("UI.LoadWidget('dlg.json')"), "");
    EXPECT_EQ(world.text("var t = UI.LoadWidget('missing.json') == null; t"), "True");
    // Names that lead out of the data folder, or to a folder, find no file; the scenario has no such
    // resource.
    GameDB::writeTextFile("story_" + std::to_string(Datacenter::curGame->storyid) + "/d/x.json", "{}");
    // "d" is a folder here because the line above wrote a file inside it.
    for (const char* name : {"../dlg.json", "/etc/hostname", "d"})
        EXPECT_EQ(world.text(std::string("var t = UI.LoadWidget('") + name + "') == null; t"), "True")
            << name;
}

TEST_F(Widgets, PositionsRoundAndSizesKeepWhatWasWritten) {
    world.eval("var w = UI.GetWidget('dlg/panel')");
    // A position read from the document drops its fraction: 10.7 becomes 10, not 11.
    EXPECT_EQ(world.text("var t = w.position.x + ',' + w.position.y; t"), "10,-3");
    // A position written by script goes to the nearest whole number, and a half goes to the even
    // one: 2.5 gives 2, and 3.5 below gives 4. A coordinate that is left out keeps its value.
    world.eval("w.position = {x: 2.5}");
    EXPECT_EQ(world.text("var t = w.position.x + ',' + w.position.y; t"), "2,-3");
    world.eval("w.position = {y: 3.5}");
    EXPECT_EQ(world.text("var t = w.position.x + ',' + w.position.y; t"), "2,4");
    // A size is replaced as a whole, unlike a position: the missing `y` reads as null in script
    // and becomes 0 in the node, where 200 stood before.
    world.eval("w.size = {x: 100}");
    EXPECT_EQ(world.text("var t = w.size.x + ',' + (w.size.y == null); t"), "100,True");

    engine::Widget* panel = CustomUIHelper::Inst().findWidget("dlg/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->position(), engine::Vec2(2, 4));
    EXPECT_EQ(panel->size(), engine::Vec2(100, 0));
    EXPECT_NE(failureOf("w.position = 5"), "");
    // The valid `x` of 7 must not be applied when `y` is refused, so the node is still at (2, 4)
    // afterwards.
    EXPECT_NE(failureOf("w.position = {x: 7, y: 'low'}"), "");
    EXPECT_NE(failureOf("w.size = 'big'"), "");
    EXPECT_EQ(panel->position(), engine::Vec2(2, 4));
    world.eval("w.position = {}");  // the node kept what the object shows
    EXPECT_EQ(world.text("var t = w.position.x + ',' + w.position.y; t"), "2,4");
}

TEST_F(Widgets, WritesReachTheBuiltWidgets) {
    // The new name takes effect in paths at once, so the widget is looked up as "done" from here
    // on.
    world.eval(
        "var ok = UI.GetWidget('dlg/panel/ok'); ok.text = 'changed'; ok.active = false; ok.name = 'done'");
    auto& label = static_cast<engine::Label&>(*CustomUIHelper::Inst().findWidget("dlg/panel/done"));
    EXPECT_EQ(label.text(), "changed");
    EXPECT_FALSE(label.visible());
    EXPECT_EQ(world.text("var t = UI.GetWidget('dlg/panel/done').active; t"), "False");

    // The second colour cannot be read. The node keeps the red it had, while the script's property
    // shows the text last written.
    world.eval("var p = UI.GetWidget('dlg/panel'); p.color = '#ff0000'; p.color = 'not a colour'");
    auto& picture = static_cast<engine::Picture&>(*CustomUIHelper::Inst().findWidget("dlg/panel"));
    EXPECT_EQ(picture.color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(world.text("var t = p.color; t"), "not a colour");
}

TEST_F(Widgets, AddedWidgetsGoUnderAWidgetAndNeverUnderTheRoot) {
    // The script source has two backslashes, which its string turns into one. Quotes and backslash
    // must then reach both the script's object and the node unchanged.
    world.eval(R"(var added = UI.AddWidget(root, 'dlg/panel',
                      {type: 'text', name: 'note', text: 'say "hi" \\ and go', active: true}))");
    EXPECT_EQ(world.text("var t = UI.GetWidget('dlg/panel').children.length; t"), "3");
    EXPECT_EQ(world.text("var t = UI.GetWidget('dlg/panel/note').text; t"), "say \"hi\" \\ and go");
    auto& note = static_cast<engine::Label&>(*CustomUIHelper::Inst().findWidget("dlg/panel/note"));
    EXPECT_EQ(note.text(), "say \"hi\" \\ and go");
    // The parent may be a text widget, and one that was itself added by script.
    EXPECT_EQ(world.text("var t = UI.AddWidget(root, 'dlg/panel/note', {type: 'image', name: 'i', "
                         "texture: 'ui:button'}) == null; t"),
              "False");

    EXPECT_EQ(world.text("var t = UI.AddWidget(root, 'dlg', {type: 'text', name: 'top'}) == null; t"),
              "True");
    // A config without a usable type gives null and a line in the log. Arguments of the wrong
    // kind, as in the last two checks, raise an error instead.
    EXPECT_EQ(world.text("var t = UI.AddWidget(root, 'dlg/panel', {name: 'untyped'}) == null; t"), "True");
    EXPECT_TRUE(world.log.contains("invalid node config."));
    EXPECT_EQ(world.text("var t = UI.AddWidget(root, 'dlg/panel', {type: 'shape'}) == null; t"), "True");
    EXPECT_TRUE(world.log.contains("invalid node type:shape"));
    EXPECT_NE(failureOf("UI.AddWidget(5, 'dlg/panel', {type: 'text'})"), "");
    EXPECT_NE(failureOf("UI.AddWidget(root, 'dlg/panel', 'text')"), "");
}

// A widget's text is laid out whole, at some 300 bytes a character: it holds what a screen can and no more.
TEST_F(Widgets, AWidgetsTextHoldsWhatAScreenCanAndNoMore) {
    // The limit is inclusive: 16384 characters are accepted, and the 16385 of `longest + 'x'` are
    // refused. `longest` stays in the script for the calls below.
    world.eval("var longest = 'x'.repeat(16384); UI.GetWidget('dlg/panel/ok').text = longest");
    EXPECT_EQ(static_cast<engine::Label&>(*CustomUIHelper::Inst().findWidget("dlg/panel/ok")).text().size(),
              16384u);
    for (const char* call :
         {"UI.GetWidget('dlg/panel/ok').text = longest + 'x'",
          "UI.AddWidget(root, 'dlg/panel', {type: 'text', name: 'n', text: longest + 'x'})",
          "UI.AddWidget(root, 'dlg/panel', {type: 'input', name: 'n', text: longest + 'x'})"})
        EXPECT_EQ(messageOf(call), "The text is too long.") << call;
    // The two refused additions must leave no widget behind.
    EXPECT_FALSE(CustomUIHelper::Inst().findWidget("dlg/panel/n"));
}

TEST_F(Widgets, ConstructorsLinkLoadedWidgetsAndANewWidgetHasNoNode) {
    // The object handed out for a loaded text widget passes `instanceof` against the constructor
    // that scripts see.
    EXPECT_EQ(world.text("var t = UI.GetWidget('dlg/panel/ok') instanceof WidgetText; t"), "True");
    EXPECT_EQ(world.text("var w = new Widget(); var t = (w.name == null) + ' ' + (w instanceof Widget); t"),
              "True True");
}

}  // namespace
