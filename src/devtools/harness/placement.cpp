/*
 * Hooks the harness into the application by replacing registered scene factories with wrappers.
 * The big map's wrapper runs onCreate before the scene is made and onStart after it; those of the
 * front-end scenes clear BigMapTestScene, which turns the harness off.
 */
#include "devtools/harness/placement.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "devtools/harness/cases.h"
#include "devtools/harness/harness.h"
#include "engine/app/app.h"
#include "ports/scenes.h"

namespace test2 {
namespace {

constexpr std::string_view kFrontEnd[] = {
    SCENE_NAME::PRESTART,    SCENE_NAME::START,          SCENE_NAME::MAINMENU,     SCENE_NAME::STARTMODE,
    SCENE_NAME::SELECTSTORY, SCENE_NAME::SELECTGROUP,    SCENE_NAME::STORYSETTING, SCENE_NAME::RANDOMETTING,
    SCENE_NAME::LOADGAME,    SCENE_NAME::HISTORY_RECORD,
};

// Wraps what the application registered under the name.
void wrap(
    std::string_view name, const std::function<void()>& before, const std::function<void()>& after = [] {}) {
    const std::string key(name);
    // The old factory is copied before the name is registered anew, since the wrapper must call it
    // and not itself.
    const engine::SceneFactory original = engine::sceneFactory(key);
    engine::registerScene(key, [original, before, after] {
        before();
        std::unique_ptr<engine::Scene> scene = original();
        after();
        return scene;
    });
}

}  // namespace

void placeHarness(std::string_view caseName) {
    const TestCase* chosen = findCase(caseName);
    // Checked before anything is wrapped, so an unknown name leaves the scenes as they were.
    if (!chosen) throw std::invalid_argument("there is no test case " + std::string(caseName));
    // The pointer to the case is kept in the factory, so the case must live as long as the scene
    // can be opened.
    wrap(SCENE_NAME::BIGMAP, onCreate, [chosen] { onStart(chosen->run); });
    // A game that the player reaches through the menus is his own.
    for (const std::string_view name : kFrontEnd) wrap(name, [] { BigMapTestScene = false; });
}

void openBigMap() { engine::App::current().loadScene(std::string(SCENE_NAME::BIGMAP)); }

}  // namespace test2
