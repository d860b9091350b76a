#include "frontend/scenes/splash_scene.h"

#include "base/tasks.h"
#include "engine/app/app.h"
#include "services/release/release_version.h"
#include "services/resources/model_helper.h"
#include "services/textures/texture_compress.h"

namespace {

constexpr int kFramesPerSecond = 30;

struct SplashConfig {
    const char* picture;
    float interval;  // seconds
    bool storeOnly = false;
};

constexpr SplashConfig kSplashes[] = {
    {"pictures/splash_cn_game_advice", 4},
    {"pictures/splash_cn_nivra", 2, /*storeOnly=*/true},
    {"pictures/splash_ruva_studio", 2},
};

}  // namespace

void ScenePreStart::start() {
    engine::App::current().setFrameRate(kFramesPerSecond);
    Translate::LoadLanguage();
    TextureCompressUtil::initOnce();
    ModelHelper::InitOnce();
    ShowSplashes();
    goTo(SCENE_NAME::START);
}

void ScenePreStart::ShowSplashes() {
    for (const SplashConfig& splash : kSplashes) {
        if (splash.storeOnly && !isStoreChannel()) continue;
        backdrop().sprite(splash.picture);
        tasks::delay(splash.interval);
    }
}
