#include "frontend/scenes/splash_scene.h"

#include <string>

#include "base/tasks.h"
#include "base/translate.h"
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
    bool written =
        false;  // drawn again in Japanese and in Korean, whose players read neither of its languages
};

constexpr SplashConfig kSplashes[] = {
    {"pictures/splash_cn_game_advice", 4, /*storeOnly=*/false, /*written=*/true},
    {"pictures/splash_cn_nivra", 2, /*storeOnly=*/true},
    {"pictures/splash_ruva_studio", 2},
};

std::string pictureOf(const SplashConfig& splash) {
    const std::string& language = Translate::Language();
    if (!splash.written || (language != LANG::JPN && language != LANG::KOR)) return splash.picture;
    return std::string(splash.picture) + "_" + language;
}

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
        backdrop().sprite(pictureOf(splash));
        tasks::delay(splash.interval);
    }
}
