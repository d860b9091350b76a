/*
 * Opens script contexts in a test world and checks where their code comes from, what they may
 * load, how Story.storage is kept and how errors leave them. Most tests add scripts or write data
 * files, open a context, and then read the script's globals back as text. The storage tests go
 * round through saveAndReload and a new open, comparing the saved text in storearea with what the
 * next context sees. The order matters throughout: files, flags and storearea have to be set
 * before the context that should notice them is opened.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/random.h"
#include "ports/script.h"
#include "script/host/script_helper.h"
#include "script/runtime/values/errors.h"
#include "script_world.h"
#include "services/release/release_version.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"

namespace {

// The name may hold a folder, as in story_<id>/main.js, and is taken relative to the data folder.
void writeDataFile(const std::string& name, std::string_view text) {
    Files::write(Platform::dataDir() / name, text);
}

TEST(Context, TheBuiltInScriptsRunFirst) {
    ScriptWorld world;
    world.open("console.log('ready', 1, null);");
    EXPECT_TRUE(world.log.contains("ready 1 null"));
    // Joined to a string, the ZHANFAID constant gives its name, TUCI, while the other two give
    // their numbers, 0 and 1.
    EXPECT_EQ(
        world.text(
            "var t = CONST.ARMY.ID_INVALID + '|' + CONST.ZHANFAID.TUCI + '|' + CONST.ARMYTYPE.TRANS; t"),
        "0|TUCI|1");
    // filter keeps 2 and 3, and map doubles them. Both methods come from the built-in polyfill, so
    // this also shows that it ran before the scenario's script.
    EXPECT_EQ(
        world.text(
            "var t = [1, 2, 3].filter(function(x) { return x > 1; }).map(function(x) { return x * 2; }); t"),
        "[4, 6]");
    EXPECT_EQ(world.text("var t = (typeof Story) + '|' + (typeof Misc) + '|' + (typeof GridXY); t"),
              "object|object|function");
}

TEST(Context, ANewContextReseedsTheGamesGenerator) {
    ScriptWorld world;
    world.start();
    // Moves the shared generator on by one draw, so that a match below cannot come from a
    // generator nobody had used yet.
    Rng::rules().range(0, 100);
    world.open();
    // The new context seeds with 0, so the first draw after it must equal the first draw of a
    // fresh generator with that seed.
    Random fresh(0);
    EXPECT_EQ(Rng::rules().range(0, 1000000), fresh.range(0, 1000000));
}

TEST(Context, TheMainScriptIsTheScenariosResource) {
    ScriptWorld world;
    world.addScript("main.js", "var from = 'resource';");
    ASSERT_NE(world.openScenario(), nullptr);
    EXPECT_EQ(world.text("from"), "resource");
    EXPECT_TRUE(ports::script().hasScript());
}

TEST(Context, AScenarioWithoutAMainScriptHasNoContext) {
    ScriptWorld world;
    world.addScript("other.js", "var from = 'other';");
    // Other scripts do not stand in for main.js: without it there is no context at all, not even
    // one with only the built-in scripts.
    EXPECT_EQ(world.openScenario(), nullptr);
    EXPECT_FALSE(ports::script().hasScript());
}

// The order of choice is story_<id>/main.js, then script_<id>.js, then the resource. The files are
// added from the weakest to the strongest and left in place, so each opening shows the newer one
// winning over those before it.
TEST(Context, TheAuthorsFilesComeBeforeTheResource) {
    ScriptWorld world;
    world.addScript("main.js", "var from = 'resource';");
    world.start();
    world.game().story->isMyStory = true;
    const std::string id = std::to_string(World::kStoryId);

    writeDataFile("script_" + id + ".js", "var from = 'script file';");
    ASSERT_NE(world.openScenario(), nullptr);
    EXPECT_EQ(world.text("from"), "script file");

    writeDataFile("story_" + id + "/main.js", "var from = 'story folder';");
    ASSERT_NE(world.openScenario(), nullptr);
    EXPECT_EQ(world.text("from"), "story folder");

    // An empty file still counts as found. The script file written earlier is passed over as well,
    // and the scenario ends up without a context.
    writeDataFile("story_" + id + "/main.js", "");
    EXPECT_EQ(world.openScenario(), nullptr);  // the resource is tried only when there is no file
}

TEST(Context, AMainScriptThatDoesNotCompileLeavesTheBuiltInRules) {
    ScriptWorld world;
    // The registration stands before the syntax error, yet it has no effect: the source is
    // compiled whole before its first statement runs. The context itself still opens, only without
    // a hook.
    world.addScript("main.js", "RegGameHandler({CheckGameEnd: function() { return 1; }}); var = ;");
    ASSERT_NE(world.openScenario(), nullptr);
    EXPECT_TRUE(world.log.contains("Error: "));
    EXPECT_EQ(ports::script().Handle_CheckGameEnd(), std::nullopt);
}

TEST(Context, ScriptsLoadOtherScriptsByName) {
    ScriptWorld world;
    world.addScript("lib.js", "var from = 'library';");
    // A loaded script shares the caller's globals and has run by the time LoadScript returns, so
    // after can read from at once. A missing one ends the calling script there, which is why
    // unreached stays null.
    world.open("LoadScript('lib.js'); var after = from; LoadScript('missing.js'); var unreached = 1;");
    EXPECT_EQ(world.text("after"), "library");
    EXPECT_TRUE(world.log.contains("missing.js"));
    EXPECT_TRUE(world.eval("unreached").isNull());
}

// An import once ran any file of the data folder as script, the settings included, and its error named the
// file's full path and whether it was there.
TEST(Context, ImportsRunOnlyTheScenariosOwnScripts) {
    ScriptWorld world;
    // Counts its own runs. The first finds no number and gives 0 + 1 = 1; a second run would give
    // 2, so the 1 below shows that the repeated import did nothing.
    world.addScript("lib.js", "var imports = (typeof imports == 'number' ? imports : 0) + 1;");
    writeDataFile("settings.json", "var stolen = 'the settings';");
    writeDataFile("own.js", "var stolen = 'a file of the player';");
    world.open("import 'lib.js'; import 'lib.js';");
    EXPECT_EQ(world.text("imports"), "1");
    // Two files that do exist in the data folder, a path that climbs out of it, a name found
    // nowhere, and a full path. They must fail with the same message, which repeats the name as
    // given and does not tell whether such a file exists.
    const std::string names[] = {"settings.json", "own.js", "../own.js", "missing.js",
                                 (Platform::dataDir() / "own.js").string()};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(world.text("var t; try { import '" + name + "'; } catch (e) { t = e.message; } t"),
                  "File not found: " + name);
    }
    // A name that found nothing is not taken as imported: trying it again fails again.
    EXPECT_EQ(world.text("var t; try { import 'missing.js'; } catch (e) { t = e.message; } t"),
              "File not found: missing.js");
    // Neither data file ran, or one of them would have set stolen.
    EXPECT_TRUE(world.eval("stolen").isNull());
    EXPECT_FALSE(world.log.contains(Platform::dataDir().string()));
}

TEST(Context, TheAuthorInDeveloperModeLoadsFromTheDataFolder) {
    ReleaseVersion release;
    release.DevEnable = true;
    ScriptWorld world;
    world.addScript("lib.js", "var from = 'resource';");
    world.start();
    world.game().story->isMyStory = true;
    // Must be written before the opening, which runs it in place of the built-in polyfill of that
    // name.
    writeDataFile("meridox2polyfill.js", "var polyfill = 'own';");
    world.open("LoadScript('lib.js'); var first = from;");
    EXPECT_EQ(world.text("var t = first + '|' + polyfill; t"), "resource|own");
    EXPECT_TRUE(world.eval("[].map").isNull());  // the built-in polyfill did not run

    // Unlike import, LoadScript reads and runs the script anew at each call, so the same context
    // sees every change of the files made here.
    writeDataFile("lib.js", "var from = 'data folder';");
    EXPECT_EQ(world.text("LoadScript('lib.js'); from"), "data folder");
    const std::string inStory = "story_" + std::to_string(World::kStoryId) + "/lib.js";
    writeDataFile(inStory, "var from = 'story folder';");
    EXPECT_EQ(world.text("LoadScript('lib.js'); from"), "story folder");
    // The lib.js in the data folder itself still says 'data folder', but it is not tried either:
    // the empty file in the story folder leads straight to the resource.
    writeDataFile(inStory, "");  // an empty file leaves the resource
    EXPECT_EQ(world.text("LoadScript('lib.js'); from"), "resource");
}

TEST(Context, TheStorageSurvivesASaveAndALoad) {
    ScriptWorld world;
    // The script keeps the story object in a variable of its own and then overwrites the global
    // Story. Saving must still find the storage, and OnStorySave has to run before it is written,
    // or saved would be missing from the text.
    world.open(R"(
        var story = Story;
        Story.storage.a = 1;
        RegGameHandler({OnStorySave: function() { story.storage.saved = true; }});
        Story = 5;
    )");
    world.saveAndReload();
    EXPECT_EQ(world.game().storearea, R"({"a":1,"saved":true})");
    world.open();
    EXPECT_EQ(world.text("var t = Story.storage.a + '|' + Story.storage.saved; t"), "1|True");

    // A number is no storage. It is saved as an empty text, and the next context starts from an
    // empty object.
    world.eval("Story.storage = 5");
    world.saveAndReload();
    EXPECT_EQ(world.game().storearea, "");
    world.open();
    EXPECT_EQ(world.text("var t = JSON.stringify(Story.storage); t"), "{}");
}

// The played game reads a cleared storage as null and the loaded one as an empty object; loaded and saved
// again before the script changes it, the game is the record it was loaded from.
TEST(Context, AClearedStorageComesBackEmptyAndIsSavedAgainAsItWas) {
    ScriptWorld world;
    world.open("Story.storage = 5;");
    EXPECT_EQ(world.text("var t = Story.storage === null; t"), "True");
    world.saveAndReload();
    ASSERT_EQ(world.game().storearea, "");

    world.open();
    EXPECT_EQ(world.text("var t = JSON.stringify(Story.storage); t"), "{}");
    // Nothing touched the storage after loading, so the empty text is kept and does not turn into
    // "{}".
    world.saveAndReload();
    EXPECT_EQ(world.game().storearea, "");
    world.open("Story.storage = {};");  // an empty storage of its own reads back the same
    world.saveAndReload();
    EXPECT_EQ(world.game().storearea, "");

    // The loaded empty object can be filled directly, without the script assigning a storage of
    // its own first.
    world.open("Story.storage.a = 1;");
    world.saveAndReload();
    EXPECT_EQ(world.game().storearea, R"({"a":1})");
}

TEST(Context, AStorageThatHoldsItselfKeepsTheLastOneSaved) {
    ScriptWorld world;
    world.open("Story.storage.a = 1;");
    world.saveAndReload();
    // A storage that contains itself cannot be written as JSON, so the save leaves the text of the
    // previous one, {"a":1}, standing.
    world.open("Story.storage.me = Story.storage;");
    world.saveAndReload();
    EXPECT_EQ(world.game().storearea, R"({"a":1})");

    ScriptWorld first;  // one that held itself the first time the game was saved
    first.open("Story.storage.me = Story.storage;");
    first.saveAndReload();
    // There is no earlier text to fall back on here. Whatever the first save left must load as an
    // empty storage and come out of a second save unchanged.
    const std::optional<std::string> saved = first.game().storearea;
    first.open();
    EXPECT_EQ(first.text("var t = JSON.stringify(Story.storage); t"), "{}");
    first.saveAndReload();
    EXPECT_EQ(first.game().storearea, saved);
}

TEST(Context, ADamagedStorageLoadsQuietlyAsWhatCanBeReadAndKeepsItsTextUntilTheScriptChangesIt) {
    // The texts break off after a key, hold a stray quote inside a string, and break off within an
    // array. In each, a is complete before the damage and must be readable.
    for (const std::string damaged : {R"({"a":1,"b":)", R"({"a":1,"b":'x"y'z"})", R"({"a":1,"b":[2,)"}) {
        SCOPED_TRACE(damaged);
        ScriptWorld world;
        world.start();
        world.game().storearea = damaged;
        {
            // Captures only while the context opens, so warnings from the later steps do not
            // count.
            const Log::Capture log;
            world.open();
            EXPECT_TRUE(log.warnings.empty()) << testing::PrintToString(log.warnings);
        }
        EXPECT_EQ(world.text("var t = Story.storage.a; t"), "1");
        world.saveAndReload();
        EXPECT_EQ(world.game().storearea, damaged);

        world.open("Story.storage.c = 3;");
        world.saveAndReload();
        // The middle is left open, because how much of b survives differs between the three texts.
        // Only a at the start and the new c at the end are certain.
        const std::string& changed = *world.game().storearea;  // what was read, and what the script added
        EXPECT_TRUE(changed.starts_with(R"({"a":1,)") && changed.ends_with(R"("c":3})")) << changed;
    }

    ScriptWorld world;  // a storage that reads back whole says nothing
    world.start();
    // Uneven spaces, a string in single quotes with double quotes inside, and a trailing space are
    // no damage.
    world.game().storearea = R"({"a":1, "b": [2, {"c": 'say "hi"'}]} )";
    const Log::Capture log;
    world.open();
    EXPECT_TRUE(log.warnings.empty()) << testing::PrintToString(log.warnings);
}

// A scenario's event calls its functions by name, and a failure there ends the event; a hook's failure is
// only logged, and the hook gives no answer.
TEST(Context, AFunctionCalledByNameLetsItsErrorReachTheCaller) {
    ScriptWorld world;
    world.open(
        "var ran = 0; function fail() { ran++; throw 'broken'; } function five() { return 5; }"
        "RegGameHandler({CheckGameEnd: function() { throw 'broken'; }});");
    EXPECT_THROW(ports::script().CallFunction("fail"), script::KeloScriptException);
    EXPECT_THROW(ports::script().CallFunctionAsync("fail"), script::KeloScriptException);
    // ran is raised before the throw, so 2 shows that both calls really entered the function and
    // did not merely fail to find it.
    EXPECT_EQ(world.text("ran"), "2");
    EXPECT_EQ(std::get<double>(ports::script().CallFunction("five")), 5);
    // A name that no function has is no error: the call answers with an empty value and does not
    // throw.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(ports::script().CallFunction("missing")));
    EXPECT_NO_THROW(ports::script().CallFunctionAsync("missing"));
    EXPECT_EQ(ports::script().Handle_CheckGameEnd(), std::nullopt);
}

TEST(Context, ReleasingTwiceIsHarmless) {
    ScriptWorld world;
    SSContext& context = world.open("RegGameHandler({CheckGameEnd: function() { return 1; }});");
    ScriptHelper::Release(&context);
    // The second call gets the same context after it has been released, and must change nothing
    // more. The hook that answered 1 is gone with the context.
    ScriptHelper::Release(&context);
    EXPECT_FALSE(ports::script().hasScript());
    EXPECT_EQ(ports::script().Handle_CheckGameEnd(), std::nullopt);
}

}  // namespace

namespace {

TEST(Context, TheEditorExportsTheScenariosScriptsIntoTheDataFolder) {
    ScriptWorld world;
    world.addScript("main.js", "var a = 1;");
    // The name climbs two folders up. The export must not follow it out of the data folder.
    world.addScript("../../escape.js", "var b = 2;");
    world.start();
    // Goes before the export, which writes its files into this folder.
    GameDB::PrepareLastStoryDir();
    ScriptHelper::ExtraAllScript(world.game());
    EXPECT_EQ(Files::read(GameDB::GetLastStoryDir() / "main.js"), "var a = 1;");
    EXPECT_FALSE(Files::isFile(Platform::dataDir().parent_path() / "escape.js"));
}

}  // namespace
