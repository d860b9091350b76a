// Cameras beside the map's own: for cast shadows, for the duel, and for showing a map off.
#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/node.h"

/// Draws the silhouettes of what lies below its node, and lays them on the ground as a shadow.
class CameraForShadow : public engine::Component {
public:
    static constexpr float mProjectorSize = 23.f;
    static constexpr int mRenderTexSize = 2048;

    explicit CameraForShadow(engine::LayerMask casters) : mLayerCaster(casters) {}

    /// The objects that cast shadows in list mode: those of them that have a collider.
    void RefreshShadow(std::vector<engine::NodePtr> objects) { listgos = std::move(objects); }
    /// Draws the casters' layers, and in list mode the list too. The space bar switches between the modes.
    void SwitchCommandBuffer();
    bool drawsList() const { return mUseCommandBuf; }
    const engine::Camera& camera() const { return *mShadowCam; }

    void update(float seconds) override;
    /// Only the shadow camera sees this node's layer.
    void draw(engine::RenderList& list) const override;

private:
    void onCreate() override;

    engine::LayerMask mLayerCaster;
    engine::Camera* mShadowCam = nullptr;
    std::vector<engine::NodePtr> listgos;
    bool mUseCommandBuf = false;
};

/// Makes the duel's camera, on the same node, reachable.
class CameraPK : public engine::Component {
public:
    static inline CameraPK* Inst = nullptr;

    engine::Camera& cam() const { return node().getOrAdd<engine::Camera>(); }

private:
    void onCreate() override { Inst = this; }
    void onDestroy() override;
};

/// Steps that the owner of a presentation camera may call each frame.
class CameraShowMap : public engine::Component {
public:
    engine::NodePtr target;
    float speed = 1.f;  // degrees a second

    void camerarotate();
    void camerazoom();
};
