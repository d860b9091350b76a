/*
 * Builds the big map behind the loading panel, hands over to the turn loop, and takes the
 * background work down again. start() shows the panel, runs load(), connects the HUD, switches the
 * scene mode, and only then runs the hook and the game. AsyncQuit() stops the AI, the script and
 * the texture work ahead of the destructor, which stops the AI once more.
 */
#include "frontend/scenes/big_map_scene.h"

#include "ai/turn.h"
#include "base/platform.h"
#include "base/tasks.h"
#include "engine/gfx/texture.h"
#include "map3d/big_map.h"
#include "ports/hud.h"
#include "script/host/script_step.h"
#include "services/release/release_version.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "turn/controls.h"
#include "turn/driver.h"
#include "ui/panels/scene_mode.h"

namespace {

constexpr float kPauseForText = 0.1f;  // so that it is on the screen during the work that it announces
constexpr float kPauseBeforeLeaving = 3;

// For steps that report no progress themselves. The callback given to BigMap::open() sets the bar
// without this wait.
void announce(float progress, const std::string& textKey) {
    ports::hud().setLoadingProgress(progress, textKey);
    tasks::delay(kPauseForText);
}

}  // namespace

SceneBigMap::SceneBigMap() {
    Inst = this;
    TurnLoop::resetControls();
    BigMap::create(root());
}

SceneBigMap::~SceneBigMap() {
    AI::deInit();
    ScriptStep::close();
    TurnLoop::resetControls();
    Inst = nullptr;
}

void SceneBigMap::start() {
    ports::hud().showLoading(true);
    // Lets a frame pass with the panel switched on before load() begins its work.
    tasks::nextFrame();
    load();
    m_hud.connect();
    switchSceneMode(SCENEMODE::BIGMAP);
    ports::hud().showLoading(false);
    if (AfterStartUp) AfterStartUp();
    TurnLoop::startGame();
}

void SceneBigMap::load() {
    applyLogSwitches(ReleaseVersion::Instance().meridox2param.sysCfg);
    BigMap::open([](float progress, const std::string& textKey) {
        ports::hud().setLoadingProgress(progress, textKey);
    });
    announce(0.1f, "SYS.LOAD_RETRIEVE");
    TurnLoop::prepareMap();
    announce(0.5f, "SYS.LOAD_AI");
    AI::init();
    announce(0.7f, "SYS.LOAD_EFFECT");
    engine::Texture::prepareDriverForPictures();
    // Worked out anew at each load from the story's id, before the script is opened.
    Datacenter::curGame->story->isMyStory =
        ReleaseVersion::Instance().checkDevPermission(Datacenter::curGame->storyid);
    ScriptStep::open();
    announce(0.7f, "SYS.MAP_BUILD_TEXTURE");
    TurnLoop::prepareGame();
}

void SceneBigMap::AsyncQuit() {
    AI::deInit();
    ScriptStep::release();
    MapBuilder3D::Instance->CancelGenTexture();
    tasks::delay(kPauseBeforeLeaving);
}
