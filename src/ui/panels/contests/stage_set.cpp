/*
 * Holds the camera, backdrop and hit flash for a staged contest, and switches the scene to it and
 * back. enter and leave both do their work in the covered phase of switchSceneMode, and the
 * caller's callback runs within it. While a backdrop is set, lateUpdate keeps it large enough to
 * fill the view. The banner belongs to a shared panel, so leave has to put it back and close it.
 */
#include "ui/panels/contests/stage_set.h"

#include "engine/scene/sprite_renderer.h"
#include "engine/widgets/sprite_ref.h"
#include "map3d/effects/emitters.h"
#include "map3d/effects/view_effects.h"
#include "map3d/view/model_pool.h"
#include "services/scene_changes.h"
#include "ui/framework/dialogs/toasts.h"
#include "ui/framework/style.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

constexpr const char* kLayer = "STAGE";
// The camera looks a little upward, so that its horizon is that of the paintings.
constexpr Transform kEye{{0.f, 1.3f, -11.f}, {-3.4f, 0.f, 0.f}};
constexpr float kFieldOfView = 30.f;
constexpr float kBackdropDistance = 60.f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kBannerRise = 0.36f;  // of the screen

}  // namespace

void StageSet::onCreate() {
    node().setActive(false);
    Node& eye = node().addChild("camera");
    eye.setTransform(kEye);
    m_camera = &eye.add<Camera>();
    m_camera->fieldOfView = kFieldOfView;
    m_camera->layers = layerMask({kLayer});

    // A child of the camera, so that it stays the same distance ahead however the camera moves.
    m_backdrop = &eye.addChild("backdrop");
    m_backdrop->setPosition({0.f, 0.f, kBackdropDistance});
    m_backdrop->add<SpriteRenderer>().material = plainMaterial("unlit");

    m_attacklight = &node().addChild("attack_light");
    Fx::addEmitters(*m_attacklight, kFlashSeconds,
                    {Fx::flash(style::kLightGold, 1.5f), Fx::sparks(Color::rgb(0xf06a1e), 12, 5.f)});
    m_attacklight->setActive(false);
}

void StageSet::enter(const std::function<void()>& whileCovered) {
    // Read before the curtain falls, which does not wait for it.
    const SpritePtr backdrop = findSpriteInBackground(m_picture);
    switchSceneMode(m_mode, [&](int phase) {
        if (phase != Misc::kPhaseCovered) return;
        m_backdrop->get<SpriteRenderer>()->sprite = backdrop;
        node().setActive(true);
        whileCovered();
        // Comes after the callback, so that nodes created there are included: the camera draws
        // only this layer and would miss them.
        node().setLayerOfTree(layerNamed(kLayer));
    });
}

void StageSet::leave(const std::function<void()>& whileCovered) {
    switchSceneMode(SCENEMODE::BIGMAP, [&](int phase) {
        if (phase != Misc::kPhaseCovered) return;
        whileCovered();
        // Undoes the rise that showBanner gave the panel.
        panel<ui_hbigword>().position(0, 0);
        panel<ui_hbigword>().Close();
        node().setActive(false);
        m_backdrop->get<SpriteRenderer>()->sprite = nullptr;
    });
}

void StageSet::playAttackLight(Vec3 position) {
    // Switched off and on again so that a blow within half a second of the last starts a new
    // flash, at the new spot.
    m_attacklight->setActive(false);
    m_attacklight->setPosition(position);
    m_attacklight->setActive(true);
}

void StageSet::showBanner(const std::string& words) {
    ui_hbigword& banner = panel<ui_hbigword>();
    banner.position(0, kBannerRise * banner.parent()->height());
    banner.OpenAsync(words);
}

Node& StageSet::addModel(Node& parent, const std::string& path) {
    return parent.addChild(ModelPool::loadTemplate(path));
}

void StageSet::addShadow(Node& figure, Vec2 size) {
    const SpritePtr disc = makeSprite(softShadow());
    // Makes the sprite one unit wide, so that the scale below is its width in units.
    disc->pixelsPerUnit = static_cast<float>(disc->texture->width());
    Node& shadow = figure.addChild("shadow");
    // Laid flat, and raised by 0.01 so that it does not flicker against the ground.
    shadow.setTransform({{0.f, 0.01f, 0.f}, {90.f, 0.f, 0.f}, {size, 1.f}});
    shadow.add<SpriteRenderer>(disc);
}

// The painting covers a screen of any shape.
void StageSet::lateUpdate(float /*seconds*/) {
    const SpritePtr& painting = m_backdrop->get<SpriteRenderer>()->sprite;
    if (!painting) return;
    // The corner of the view in camera space is half its extent, hence the doubling. If 60 by 32
    // units are seen and the painting is 40 by 32, fit is 1.5 and 1; the larger is used for both
    // axes, giving 60 by 48, and the surplus height falls outside the view.
    const Vec2 seen =
        2.f * Vec2(m_camera->node().toLocal(m_camera->viewportToWorld({1.f, 1.f, kBackdropDistance})));
    const Vec2 fit = seen / (painting->rect.size() / painting->pixelsPerUnit);
    m_backdrop->setScale(Vec3(std::max(fit.x, fit.y)));
}
