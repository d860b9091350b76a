// The rig that slides over the map, with the camera that swings and rises on it as the player zooms.
#pragma once

#include <optional>

#include "engine/core/rect.h"
#include "engine/core/signal.h"
#include "engine/scene/camera.h"
#include "state/map/grid_xy.h"

class CamBlur;

class Camera3D : public engine::Component {
public:
    static constexpr float kFieldOfView = 30.f;
    static constexpr float kLowestPitch = 48.f;
    /// Any zoom beyond this is summary mode.
    static constexpr float kSummaryZoom = 0.5f;

    static inline Camera3D* Instance = nullptr;

    engine::Camera& cam() const { return *m_cam; }

    /// Keeps the view within a map of this size from now on.
    void setMapSize(engine::Vec2 size);

    /// 0 is the closest; by 0.35 the camera looks straight down; 1 shows the whole land.
    /// The map view's `ZoomTo` also switches the mode.
    void setZoom(float zoom);
    float zoom() const { return m_lerpCamPos; }

    /// Where the rig would stand over `dest`, and the same within the bounds.
    engine::Vec3 LookAtV2(engine::Vec3 dest) const;
    engine::Vec3 reachable(engine::Vec3 dest) const;
    void moveOver(engine::Vec3 dest);
    engine::Vec3 cloneGPos() const;
    GridXY XY() const;

    /// The camera's vertical field of view at a zoom, in degrees.
    float fieldOfViewAt(float zoom) const;
    /// The width and depth seen at this distance.
    engine::Vec2 CaclViewSize(float dist) const;
    /// Whether a world point shows on the screen, or would within `margin` world units of its edge.
    bool Contain(engine::Vec3 gpos, float margin = 0.f) const;
    /// Whether a world point shows in the middle of the screen, with `border` of its width and of its height
    /// left clear at each side.
    bool inMiddle(engine::Vec3 gpos, engine::Vec2 border) const;
    /// The level ground seen at a pixel.
    engine::Vec3 groundAt(engine::Vec2 pixel) const;

    bool Blur() const;
    void setBlur(bool on);

private:
    void onCreate() override;
    void onDestroy() override;
    void fitScreen();
    void RecalcCamMoveRange();

    engine::Camera* m_cam = nullptr;
    CamBlur* m_camblur_tool = nullptr;
    float m_lerpCamPos = 0.f;
    engine::Vec2 m_mapSize{0.f};
    engine::Rect m_cam_range;
    engine::Connection m_canvasAdjusted;
};
