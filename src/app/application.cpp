/*
 * Ties the program-wide services and the table of scenes to the lifetime of one object.
 * Construction builds the parts first, which answer the ports and connect two signals, and then
 * registers a scene class under each name, so that start() only has to name the first one.
 * Destruction closes the tasks and swaps in an empty scene while the parts still exist; the parts
 * themselves go last.
 */
#include "app/application.h"

#include "app/plugs.h"
#include "app/resource_cache_plug.h"
#include "base/log.h"
#include "engine/app/app.h"
#include "engine/app/loop.h"
#include "frontend/scenes/big_map_scene.h"
#include "frontend/scenes/custom_hero_scene.h"
#include "frontend/scenes/force_scene.h"
#include "frontend/scenes/menu_scenes.h"
#include "frontend/scenes/options_scene.h"
#include "frontend/scenes/past_games_scenes.h"
#include "frontend/scenes/random_scene.h"
#include "frontend/scenes/splash_scene.h"
#include "frontend/scenes/story_scene.h"
#include "frontend/scenes/title_scene.h"
#include "services/device/device_helper.h"
#include "services/release/release_version.h"
#include "setup/startup.h"

namespace {

// The name of a bare engine::Scene, which the destructor loads so that no scene of the game is
// left running.
constexpr std::string_view kNoScene = "none";

template <class T>
void name(std::string_view sceneName) {
    engine::registerScene<T>(std::string(sceneName));
}

void registerScenes() {
    name<engine::Scene>(kNoScene);
    name<ScenePreStart>(SCENE_NAME::PRESTART);
    name<SceneStart>(SCENE_NAME::START);
    name<SceneMainmenu>(SCENE_NAME::MAINMENU);
    name<SceneStartMode>(SCENE_NAME::STARTMODE);
    name<SceneSelectStory>(SCENE_NAME::SELECTSTORY);
    name<SceneSelectGroup>(SCENE_NAME::SELECTGROUP);
    name<SceneStorySetting>(SCENE_NAME::STORYSETTING);
    name<SceneRandomModeSetting>(SCENE_NAME::RANDOMETTING);
    name<SceneLoadgame>(SCENE_NAME::LOADGAME);
    name<SceneHistory>(SCENE_NAME::HISTORY_RECORD);
    name<SceneBigMap>(SCENE_NAME::BIGMAP);
    name<SceneCustomHero>(SCENE_NAME::CUSTOMHERO);
}

}  // namespace

// Members are built in this order and destroyed in reverse: the two connections go first, then the
// plugs, and the release service that owns the crash reporter goes last.
struct Application::Parts {
    explicit Parts(std::unique_ptr<CrashReporter> reporter) : release(std::move(reporter)) {}

    ReleaseVersion release;
    DeviceHelper::Watcher device;
    SoundPlug sound;
    ScenesPlug scenes;
    ApplicationPlug application;
    ResourceCachePlug resourceCache;
    DiskCachePlug diskCache;
    engine::Connection lowMemory = DeviceHelper::lowmemorydelegate().connect(Datacenter::OnLowMemoery);
    engine::Connection sceneLog = engine::loop().sceneLoaded.connect(
        [] { Log::info("scene {0}", engine::App::current().sceneName()); });
};

Application::Application(std::unique_ptr<CrashReporter> reporter)
    : m_parts(std::make_unique<Parts>(std::move(reporter))) {
    registerScenes();
}

Application::~Application() {
    tasks::closeAll();
    engine::App::current().loadScene(std::string(kNoScene));
}

void Application::start() { engine::App::current().loadScene(std::string(SCENE_NAME::PRESTART)); }
