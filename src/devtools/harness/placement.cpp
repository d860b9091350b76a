#include "devtools/harness/placement.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "devtools/harness/cases.h"
#include "devtools/harness/harness.h"
#include "engine/app/app.h"
#include "frontend/scenes/big_map_scene.h"
#include "frontend/scenes/splash_scene.h"
#include "ports/scenes.h"

namespace test2 {

void placeHarness(std::string_view caseName) {
    const TestCase* chosen = findCase(caseName);
    if (!chosen) throw std::invalid_argument("there is no test case " + std::string(caseName));
    engine::registerScene(std::string(SCENE_NAME::BIGMAP), [chosen]() -> std::unique_ptr<engine::Scene> {
        onCreate();
        auto scene = std::make_unique<SceneBigMap>();
        onStart(chosen->run);
        return scene;
    });
    engine::registerScene(std::string(SCENE_NAME::PRESTART), []() -> std::unique_ptr<engine::Scene> {
        BigMapTestScene = false;
        return std::make_unique<ScenePreStart>();
    });
}

void openBigMap() { engine::App::current().loadScene(std::string(SCENE_NAME::BIGMAP)); }

}  // namespace test2
