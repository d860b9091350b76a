#include "map3d/camera/camera3d.h"

#include "engine/scene/node.h"
#include "map3d/camera/post_effects.h"
#include "map3d/map_geometry.h"
#include "map3d/map_style.h"
#include "services/device/device_helper.h"

using namespace engine;

namespace {

constexpr float kPhoneHeight = 20.f;
constexpr float kTabletHeight = 32.f;
constexpr float kOverheadZoom = 0.35f;
constexpr float kSummaryRise = 20.f;  // in lengths of the arm
/// Zoomed right out, the whole land shows, with this much of the screen's height left at its top and foot
/// for the bars there.
constexpr float kOverviewMargin = 0.1f;

/// The camera's place on an arm of this length.
Transform poseAt(float zoom, float arm) {
    constexpr float kSummary = Camera3D::kSummaryZoom;
    if (zoom < kOverheadZoom) {
        const float swing = zoom / kOverheadZoom;
        const float angle = toRadians(swing * 90.f);
        return {Vec3(0.f, std::sin(angle), -std::cos(angle)) * arm,
                {std::lerp(Camera3D::kLowestPitch, 90.f, swing), 0.f, 0.f}};
    }
    const float rise = zoom <= kSummary ? (zoom - kOverheadZoom) / (kSummary - kOverheadZoom)
                                        : kSummaryRise * (zoom - kSummary) / (1.f - kSummary);
    return {{0.f, arm * (1.f + rise), 0.f}, {90.f, 0.f, 0.f}};
}

}  // namespace

void Camera3D::onCreate() {
    Instance = this;
    Node& eye = node().addChild("camera");
    m_cam = &eye.add<Camera>();
    m_cam->fieldOfView = kFieldOfView;
    m_cam->nearPlane = 5.f;
    m_cam->background = MapStyle::kPaper;
    m_camblur_tool = &eye.add<CamBlur>();
    setBlur(false);
    fitScreen();
    m_canvasAdjusted = DeviceHelper::OnCanvasAdjusted().connect([this] { fitScreen(); });
}

void Camera3D::onDestroy() {
    m_canvasAdjusted.reset();
    if (Instance == this) Instance = nullptr;
}

void Camera3D::fitScreen() {
    const Vec3 position = node().position();
    node().setPosition(
        {position.x, DeviceHelper::ResolutionLevel() == 0 ? kPhoneHeight : kTabletHeight, position.z});
    setZoom(m_lerpCamPos);
}

void Camera3D::setMapSize(Vec2 size) {
    m_mapSize = size;
    setZoom(m_lerpCamPos);
}

void Camera3D::setZoom(float zoom) {
    m_lerpCamPos = clamp01(zoom);
    // At rest the arm is just long enough for the camera to look at the ground below the rig.
    m_cam->node().setTransform(poseAt(m_lerpCamPos, node().position().y / std::tan(toRadians(kLowestPitch))));
    m_cam->fieldOfView = fieldOfViewAt(m_lerpCamPos);
    RecalcCamMoveRange();
}

// Over the summary, which is flat and seen from straight above, a wider view only shows more of it: the
// view widens as the camera rises, until at the top the whole land fits whatever its shape and the screen's.
float Camera3D::fieldOfViewAt(float zoom) const {
    const Vec2 screen = m_cam->pixelSize();
    if (zoom <= kSummaryZoom || m_mapSize.x <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return kFieldOfView;
    const float height = m_cam->node().worldPosition().y;
    const float depth =
        std::max(m_mapSize.y, m_mapSize.x * screen.y / screen.x) / (1.f - 2.f * kOverviewMargin);
    const float whole = toDegrees(2.f * std::atan(depth / 2.f / height));
    const float rise = (zoom - kSummaryZoom) / (1.f - kSummaryZoom);
    return std::lerp(kFieldOfView, std::max(kFieldOfView, whole), rise);
}

void Camera3D::RecalcCamMoveRange() {
    const Vec2 seen = glm::min(CaclViewSize(m_cam->node().worldPosition().y), m_mapSize);
    m_cam_range = Rect::between(seen / 2.f, m_mapSize - seen / 2.f);
    moveOver(node().position());
}

Vec3 Camera3D::LookAtV2(Vec3 dest) const { return {dest.x, node().position().y, dest.z}; }

Vec3 Camera3D::reachable(Vec3 dest) const {
    const Vec2 inside = glm::clamp(onGround(dest), m_cam_range.min(), m_cam_range.max());
    return LookAtV2({inside.x, 0.f, inside.y});
}

void Camera3D::moveOver(Vec3 dest) { node().setPosition(reachable(dest)); }

Vec3 Camera3D::cloneGPos() const { return node().position(); }

GridXY Camera3D::XY() const { return GposToGrid(node().position()); }

Vec2 Camera3D::CaclViewSize(float dist) const {
    return onGround(m_cam->viewportToWorld({1.f, 1.f, dist}) - m_cam->viewportToWorld({0.f, 0.f, dist}));
}

bool Camera3D::Contain(Vec3 gpos, float margin) const {
    const Vec3 seen = m_cam->worldToScreen(gpos);
    if (seen.z <= 0.f) return false;
    const Vec2 screen = m_cam->pixelSize();
    const float pixels = margin * screen.y / (2.f * seen.z * std::tan(toRadians(m_cam->fieldOfView / 2)));
    return Rect::between(Vec2(-pixels), screen + pixels).contains(seen);
}

bool Camera3D::inMiddle(Vec3 gpos, Vec2 border) const {
    const Vec3 seen = m_cam->worldToScreen(gpos);
    const Vec2 screen = m_cam->pixelSize();
    return seen.z > 0.f && Rect::between(screen * border, screen * (1.f - border)).contains(seen);
}

Vec3 Camera3D::groundAt(Vec2 pixel) const {
    const Ray ray = m_cam->rayThrough(pixel);
    return ray.at(-ray.origin.y / std::min(ray.direction.y, -0.01f));
}

bool Camera3D::Blur() const { return m_camblur_tool->enabled(); }

void Camera3D::setBlur(bool on) { m_camblur_tool->setEnabled(on); }
