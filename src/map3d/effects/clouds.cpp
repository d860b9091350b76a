#include "map3d/effects/clouds.h"

#include "base/format.h"
#include "base/random.h"
#include "engine/scene/sprite_renderer.h"
#include "map3d/camera/camera3d.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/effects/playback.h"
#include "map3d/view/map_view.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

constexpr std::size_t kMostClouds = 2;
constexpr int kPictures = 4;
constexpr float kLaunchChance = 0.5f;
constexpr float kDistance = 6.f;  // from the camera
constexpr float kWidth = 4.5f;    // before its own scale
constexpr float kOpacity = 0.55f;
constexpr float kMargin = 0.9f;
constexpr float kLostAfterSeconds = 30.f;  // the camera has gone elsewhere, and will never see it

}  // namespace

void Clouds::EnableCloud(bool enable) {
    setEnabled(enable);
    for (const Cloud& cloud : m_drifting) cloud.object.as<SpriteRenderer>().setEnabled(enable);
}

void Clouds::fixedUpdate(float seconds) {
    const bool cameraAtRest = !MapView3D::Instance->CamMoving() && !MapView3D::Instance->CamDragging();
    if (cameraAtRest && m_drifting.size() < kMostClouds && BigMapEffect::playEffectCheck() &&
        Rng::cosmetic().value() < kLaunchChance)
        launch();

    const auto inView = [](const Cloud& cloud) {
        return Camera3D::Instance->Contain(cloud.object->position(), kMargin);
    };
    for (Cloud& cloud : m_drifting) {
        cloud.object->setPosition(cloud.object->position() + cloud.speed * seconds);
        cloud.age += seconds;
        cloud.seen = cloud.seen || inView(cloud);
    }
    if (!cameraAtRest) return;
    std::erase_if(m_drifting, [&](const Cloud& cloud) {
        return cloud.seen ? !inView(cloud) : cloud.age > kLostAfterSeconds;
    });
}

void Clouds::launch() {
    Random& random = Rng::cosmetic();
    const SpritePtr sprite =
        resRef::getMapSprite(strFormat("cloud_{0}", 1 + random.range(0, kPictures)), false);
    if (sprite) sprite->pixelsPerUnit = (sprite->rect.max().x - sprite->rect.min().x) / kWidth;

    const Vec3 belowScreen = Camera3D::Instance->cam().viewportToWorld({random.value(), -1.f / 3, kDistance});
    Lent object = Fx::borrow(POOLITEM::CLOUD, belowScreen);
    SpriteRenderer& picture = object.as<SpriteRenderer>();
    picture.sprite = sprite;
    picture.color = kWhite.withAlpha(kOpacity);
    picture.facesCamera = true;
    const float scale = random.range(0.3f, 0.6f);
    object->setScale({random.value() > 0.5f ? -scale : scale, scale, 1.f});
    m_drifting.push_back({std::move(object), {0.04f, 0.f, random.range(0.16f, 0.24f)}});
}
