// meridox-dev: the game as the editor runs it, with its test cases and the developers' own scenes.
#include <iostream>

#include "app/application.h"
#include "base/command_line.h"
#include "base/platform.h"
#include "devtools/harness/cases.h"
#include "devtools/harness/harness.h"
#include "devtools/harness/placement.h"
#include "devtools/scenes.h"
#include "engine/app/app.h"

namespace {

void list() {
    std::cout << "Test cases, for --case:\n";
    for (const test2::TestCase& testCase : test2::testCases())
        std::cout << "  " << testCase.name << "\t" << testCase.what << "\n";
    std::cout << "Scenes, for --scene:\n";
    for (const devtools::DevScene& scene : devtools::devScenes())
        std::cout << "  " << scene.name << "\t" << scene.what << "\n";
}

// Searches the table that list() prints, so a name can be checked before the scenes are
// registered.
bool isDevScene(std::string_view name) {
    for (const devtools::DevScene& scene : devtools::devScenes()) {
        if (scene.name == name) return true;
    }
    return false;
}

// Checks the names first, so that a mistyped one ends in a usage error before the application is
// built.
int run(const CommandLine& options) {
    if (options.has("--list")) {
        list();
        return 0;
    }
    const std::string scene = options.text("--scene").value_or("");
    if (!scene.empty() && !isDevScene(scene)) throw UsageError("there is no scene " + scene);
    // The default is filled in even without --case, so --story alone still has a case to place.
    const std::string testCase = options.text("--case").value_or(std::string(test2::kDefaultCase));
    if (!test2::findCase(testCase)) throw UsageError("there is no test case " + testCase);
    // Without the option, each variable keeps the value it already has. Both are written before
    // placeHarness() runs.
    if (const auto story = options.number("--story")) test2::load_sid = *story;
    if (const auto force = options.number("--force")) test2::select_group = *force;

    Platform::setFacts({.channel = APPChannel::EDITOR, .editor = true});
    // The app is declared before the game and so outlives it, as locals are destroyed in reverse
    // order.
    engine::App app({.title = "Meridox (editor)"});
    Application game;
    // Comes before loadScene(), which may be given one of these names.
    devtools::registerDevScenes();
    // A scene takes precedence over --story and --case when they are given together. An empty name
    // counts as no scene.
    if (!scene.empty()) {
        app.loadScene(scene);
    } else if (options.has("--story") || options.has("--case")) {
        // Reached through --story or --case; --force by itself only sets its variable, and the
        // game opens at its first scene.
        test2::placeHarness(testCase);
        test2::openBigMap();
    } else {
        game.start();
    }
    app.run();
    return app.exitCode();
}

}  // namespace

// The defaults named in these help texts are words only. The values in force are kDefaultCase and
// what load_sid and select_group hold at the start, so a change there needs a change here too.
int main(int argc, char** argv) {
    return CommandLine::run(
        argc, argv,
        "Runs the game as the editor does. With --story or --case it opens the big map directly, in a new "
        "game "
        "of the scenario prepared by the test case; with --scene it opens a developers' scene; with neither, "
        "the game from its first scene.",
        {{"--list", "", "names the test cases and the scenes"},
         {"--story", "N", "the scenario of the test game; 2 by default, which the cases are written for"},
         {"--case", "NAME", "the test case; tc_test_pk by default"},
         {"--force", "N", "the force that is made the player's before the case; 2 by default"},
         {"--scene", "NAME", "a developers' scene or tool"}},
        run);
}
