/*
 * Holds three camera helpers that work separately. The shadow one renders its casters from above
 * into a texture, and a decal under the same node projects that texture. Its space-bar toggle only
 * changes which layers the shadow camera draws, and the listed objects come in through this
 * component's own draw. The other two keep a static pointer to the duel's camera and move a
 * presentation camera one step per call.
 */
#include "map3d/camera/special_cameras.h"

#include "base/tasks.h"
#include "engine/effects/decal.h"
#include "engine/gfx/render_target.h"
#include "engine/input/input.h"
#include "engine/scene/collider.h"
#include "engine/scene/mesh_renderer.h"
#include "map3d/map_style.h"

using namespace engine;

namespace {

constexpr const char* kCasterShader = "RUVA/ShadowCaster";
constexpr const char* kCasterFragment = "void main() { o_color = vec4(0.0, 0.0, 0.0, 1.0); }";
constexpr const char* kListLayer = "SHADOW_LIST";
constexpr float kShadowStrength = 0.35f;
constexpr float kWheelStep = 0.5f;

}  // namespace

void CameraForShadow::onCreate() {
    // The shader must be defined before the replacement material below is made from its name.
    defineShader(kCasterShader, {.fragment = kCasterFragment, .state = kTwoSidedState});
    Node& eye = node().addChild("shadow_camera");
    eye.setRotation({90.f, 0.f, 0.f});
    mShadowCam = &eye.add<Camera>();
    // The camera and the decal take the same size, so that each silhouette falls at its caster's
    // place. Change them together.
    mShadowCam->orthographicSize = mProjectorSize;
    mShadowCam->background = kClear;
    mShadowCam->layers = mLayerCaster;
    mShadowCam->replacement = makeMaterial(kCasterShader);
    mShadowCam->target = std::make_shared<RenderTarget>(IVec2(mRenderTexSize));

    Node& projector = node().addChild("projector");
    projector.layer = layerNamed(MapLayers::kEffect);
    projector.add<Decal>(mShadowCam->target->texture(), mProjectorSize).color =
        kWhite.withAlpha(kShadowStrength);
    node().layer = layerNamed(kListLayer);
}

// The list is drawn over the casters' layers, which the camera draws in either mode.
void CameraForShadow::SwitchCommandBuffer() {
    mShadowCam->layers = mUseCommandBuf ? mLayerCaster | layerMask({kListLayer}) : mLayerCaster;
}

void CameraForShadow::update(float /*seconds*/) {
    if (!input::keyPressed(Key::Space)) return;
    mUseCommandBuf = !mUseCommandBuf;
    SwitchCommandBuffer();
}

void CameraForShadow::draw(RenderList& list) const {
    for (const NodePtr& object : listgos) {
        // The list shares ownership of its nodes, so a destroyed one can still be in it until the
        // next RefreshShadow.
        if (object->destroyed() || !object->first<BoxCollider>()) continue;
        for (const MeshRenderer* renderer : object->all<MeshRenderer>()) renderer->draw(list);
    }
}

void CameraPK::onDestroy() {
    // Another instance may have taken the pointer since, and it must keep it.
    if (Inst == this) Inst = nullptr;
}

void CameraShowMap::camerarotate() {
    if (!target) return;
    const Vec3 turn{0.f, speed * tasks::deltaTime(), 0.f};
    const Vec3 center = target->worldPosition();
    // The offset from the target is turned about the vertical and added back to the centre. The
    // same turn on the camera's own rotation keeps its aim.
    node().setWorldPosition(Transform{center, turn}.matrix() * Vec4(node().worldPosition() - center, 1.f));
    node().setRotation(node().rotation() + turn);
}

void CameraShowMap::camerazoom() {
    // Only the wheel's direction counts: readings of 0.2 and 3 both move the camera 0.5 forward,
    // and zero leaves it in place.
    node().setWorldPosition(node().worldPosition() +
                            node().forward() * kWheelStep * glm::sign(input::wheel()));
}
