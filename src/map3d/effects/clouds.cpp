/*
 * Keeps up to two clouds drifting across the view. Init picks the pictures; after that each fixed
 * step may launch a cloud from the effect pool, moves those that drift, and gives back those that
 * have left the view. Launching and giving back happen only while the camera is at rest, so
 * panning neither adds clouds nor removes them.
 */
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
constexpr int kPictures = 8;  // "cloud_0" to "cloud_7"
constexpr float kLaunchChance = 0.5f;
constexpr float kDepth = 3.f;    // in front of the camera
constexpr float kWidth = 2.25f;  // before its own scale
constexpr float kOpacity = 0.55f;
constexpr float kMargin = 0.9f;

}  // namespace

void Clouds::Init() {
    Random& random = Rng::cosmetic();
    m_cloud_sprs.clear();
    for (int i = 0; i < kPictures; ++i) {  // a picture may be picked twice
        SpritePtr sprite = resRef::getMapSprite(strFormat("cloud_{0}", random.range(0, kPictures)), false);
        if (!sprite) continue;
        // Fits the picture to kWidth: one 450 pixels wide gets 200 pixels per unit and so spans
        // 2.25 units.
        sprite->pixelsPerUnit = (sprite->rect.max().x - sprite->rect.min().x) / kWidth;
        m_cloud_sprs.push_back(std::move(sprite));
    }
}

void Clouds::EnableCloud(bool enable) {
    setEnabled(enable);
    for (const Cloud& cloud : m_drifting) cloud.object.as<SpriteRenderer>().setEnabled(enable);
}

void Clouds::fixedUpdate(float seconds) {
    const bool cameraAtRest = !MapView3D::Instance->CamMoving() && !MapView3D::Instance->CamDragging();
    // The draw comes last, so a random number is used up only when a cloud could really start.
    if (cameraAtRest && m_drifting.size() < kMostClouds && BigMapEffect::playEffectCheck() &&
        Rng::cosmetic().value() < kLaunchChance)
        launch();

    const float drifted = m_paced.add(seconds);
    for (Cloud& cloud : m_drifting)
        cloud.object->setPosition(cloud.object->position() + cloud.speed * drifted);
    if (!cameraAtRest) return;
    // Erasing a cloud drops its Lent, which hands the object back to the pool.
    std::erase_if(m_drifting, [](const Cloud& cloud) {
        return !Camera3D::Instance->Contain(cloud.object->position(), kMargin);
    });
}

/// A third of a screen below its bottom edge, where it drifts in from.
void Clouds::launch() {
    Random& random = Rng::cosmetic();
    const SpritePtr sprite = m_cloud_sprs.empty() ? nullptr : random.pick(m_cloud_sprs);

    const Vec2 screen = Camera3D::Instance->cam().pixelSize();
    const auto width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
    // On a screen 900 pixels high the cloud starts at y = -300.
    const Vec3 point{static_cast<float>(random.range(0, width)), static_cast<float>(-height / 3), kDepth};
    Lent object = Fx::borrow(POOLITEM::CLOUD, Camera3D::Instance->cam().screenToWorld(point));
    SpriteRenderer& picture = object.as<SpriteRenderer>();
    picture.sprite = sprite;
    picture.color = kWhite.withAlpha(kOpacity);
    picture.facesCamera = true;
    const float scale = random.range(0.3f, 0.6f);
    // About half the clouds are mirrored by a negative x. Together with kWidth the scale makes
    // them 0.675 to 1.35 units wide.
    object->setScale({random.value() > 0.5f ? -scale : scale, scale, 1.f});
    m_drifting.push_back({std::move(object), {0.02f, 0.f, random.range(0.08f, 0.12f)}});
}
