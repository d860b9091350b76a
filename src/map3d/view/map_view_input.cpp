// The map view's camera, and its answers to the pointer.
#include "base/scoped.h"
#include "base/tasks.h"
#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "map3d/camera/camera3d.h"
#include "map3d/map_style.h"
#include "map3d/terrain/map_builder.h"
#include "map3d/view/map_view.h"
#include "ports/hud.h"
#include "services/device/device_helper.h"
#include "state/map/map_data.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "turn/controls.h"

using namespace engine;

namespace {

constexpr float kZoomSteps = 10.f;
constexpr float kPinchPixels = 10.f;
constexpr double kSummaryDoubleClickSeconds = 0.5;
constexpr float kSurfaceThickness = 0.1f;
/// A marching army that leaves the middle of the screen brings the camera: it keeps a quarter of the width
/// from each side, where the army's menu opens, and a fifth of the height, where the bars and hints lie.
constexpr Vec2 kFollowBorder{0.25f, 0.2f};
/// About how long the camera takes to come to rest over a marching army.
constexpr float kGlideSeconds = 0.5f;
constexpr float kGlideRest = 0.02f;  // near enough and slow enough to stop, in units and units a second

LayerMask layersFor(bool summaryMode, RENDER_METH method) {
    using namespace MapLayers;
    if (!summaryMode) return layerMask({kTerrain, kIndicator, kArmy, kMapObject, kEffect, kTerrainExtras});
    if (method == RENDER_METH::DIRECT)
        return layerMask({kSummary, kTerrain});  // nothing is baked to summarise
    return layerMask({kSummary});
}

bool fogged(GridXY xy) {
    const TileData* tile = MapData::getTile(xy);
    return !tile || (Datacenter::curGame->setting.mapfog && tile->fow > 0);
}

/// One step of a critically damped spring from `at` towards `to`: it sets off and arrives without a jerk,
/// and a new goal on the way bends its course instead of breaking it.
Vec3 springTowards(Vec3 at, Vec3 to, Vec3& velocity, float seconds) {
    const float omega = 2.f / kGlideSeconds;
    const float x = omega * seconds;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 offset = at - to;
    const Vec3 pull = (velocity + omega * offset) * seconds;
    velocity = (velocity - omega * pull) * decay;
    return to + (offset + pull) * decay;
}

std::optional<GridXY> tileAt(Vec3 point) {
    const GridXY xy = GposToGrid(point);
    return MapData::inMap(xy) ? std::optional(xy) : std::nullopt;
}

}  // namespace

void MapView3D::ZoomTo(float zoom) {
    m_rig.setZoom(zoom);
    const bool wasSummary = std::exchange(m_summary_mode, m_rig.zoom() > Camera3D::kSummaryZoom);
    m_rig.cam().layers = layersFor(m_summary_mode, m_terrain.renderMethod());
    updateAllArmyVisiable();
    if (wasSummary != m_summary_mode) {
        GridEnable(m_gridWanted);
        OnSummaryMode.emit(m_summary_mode);
    }
    OnScreenScale.emit(m_rig.zoom());
}

void MapView3D::ZoomAdd(float amount) { ZoomTo(m_rig.zoom() + amount); }

GridXY MapView3D::cameraTile() const { return m_rig.XY(); }

ports::CameraSpot MapView3D::cameraSpot() const { return {m_rig.cloneGPos().x, m_rig.cloneGPos().z}; }

void MapView3D::CamMoveTo(GridXY xy, bool animate, float speed) { CamMoveTo(GridToGPos(xy), animate, speed); }

void MapView3D::CamReturnTo(ports::CameraSpot spot, bool animate, float speed) {
    CamMoveTo(Vec3(spot.x, 0.f, spot.z), animate, speed);
}

void MapView3D::CamMoveTo(Vec3 gpos, bool animate, float speed) {
    m_glideTo.reset();
    const Vec3 from = m_rig.cloneGPos();
    const Vec3 to = m_rig.reachable(gpos);
    ports::hud().showUserInterface(false);
    if (animate && speed > 0.f && from != to) {
        ++m_cameraMoves;
        const Finally arrive([this] { --m_cameraMoves; });
        tween(glm::distance(from, to) / speed, Ease::Linear,
              [&](float progress) { m_rig.moveOver(glm::mix(from, to, progress)); });
    }
    m_rig.moveOver(to);
    updateAllArmyVisiable();
    if (TurnLoop::cmdEnable() && !TurnLoop::cmdProcess()) ports::hud().showUserInterface(true);
}

bool MapView3D::keepInView(GridXY from, GridXY to, GridXY ahead) {
    if (m_summary_mode || m_grabbed || !m_rig.cam().running() || fogged(to)) return false;
    const Vec3 next = GridToGPos(to);
    if (m_rig.inMiddle(next, kFollowBorder)) return false;
    if (!m_glideTo) m_glideVelocity = Vec3(0.f);
    // Near the edge the camera keeps pace with the army; off the screen it goes to meet it, halfway to the
    // end so that the rest of the way shows too.
    const Vec3 goal = m_rig.Contain(next) ? m_glideTo.value_or(m_rig.cloneGPos()) + next - GridToGPos(from)
                                          : (next + GridToGPos(ahead)) / 2.f;
    m_glideTo = m_rig.reachable(goal);
    return true;
}

void MapView3D::glide(float seconds) {
    if (!m_glideTo) return;
    if (m_grabbed) return m_glideTo.reset();  // the player's hand has the camera
    const Vec3 at = springTowards(m_rig.cloneGPos(), *m_glideTo, m_glideVelocity, seconds);
    m_rig.moveOver(at);
    if (glm::distance(at, *m_glideTo) > kGlideRest || glm::length(m_glideVelocity) > kGlideRest) return;
    m_rig.moveOver(*std::exchange(m_glideTo, std::nullopt));
    updateAllArmyVisiable();
}

void MapView3D::hookTouches() {
    const Vec2 size = m_terrain.config().worldSize();
    BoxCollider& surface = node().getOrAdd<BoxCollider>();
    surface.size = {size.x, kSurfaceThickness, size.y};
    surface.center = Vec3(size.x, -kSurfaceThickness, size.y) / 2.f;

    TouchHooker& touches = node().getOrAdd<TouchHooker>();
    m_connections = {
        touches.OnCliced.connect([this](Vec3 point) { onClick(point); }),
        touches.OnHover.connect([this](Vec3 point) { onHover(point); }),
        touches.OnDrag.connect([this](DRAG_STATE state) { onDrag(state); }),
        touches.OnDoubleCliced.connect([this](Vec3 point) {
            if (const auto xy = tileAt(point)) OnMapDoubleClicked.emit(*xy);
        }),
    };
}

bool MapView3D::acceptsTouches() const { return Touchable && m_rig.cam().running(); }

void MapView3D::onClick(Vec3 point) {
    const auto xy = tileAt(point);
    if (!acceptsTouches() || !xy) return;
    if (m_summary_mode) onSummaryClick(*xy);
    else OnMapClicked.emit(*xy);
}

void MapView3D::onSummaryClick(GridXY xy) {
    const std::optional<double> previous = std::exchange(m_click_last_time, tasks::now());
    if (!previous || tasks::now() - *previous >= kSummaryDoubleClickSeconds) return;
    ZoomTo(Camera3D::kSummaryZoom);
    CamMoveTo(xy, /*animate=*/false, 0.f);
}

void MapView3D::onHover(Vec3 point) {
    const GridXY xy = GposToGrid(point);
    if (std::exchange(m_desttop_last_xy, xy) != xy && MapData::inMap(xy)) OnMapHover.emit(xy);
}

void MapView3D::onDrag(DRAG_STATE state) {
    m_isDragging = state != DRAG_STATE::END;
    if (!m_isDragging || !acceptsTouches()) m_grabbed.reset();
    else if (state == DRAG_STATE::START) m_grabbed = m_rig.groundAt(TouchDispitch::Current->pressPosition());
    else if (!m_grabbed) m_grabbed = m_rig.groundAt(input::pointer());
    OnMapDrag.emit(state);
}

void MapView3D::update(float seconds) {
    glide(seconds);
    if (!acceptsTouches()) return m_grabbed.reset();
    if (DeviceHelper::isDesktopPlatform() && input::wheel() != 0.f) stepZoom(input::wheel() > 0.f ? 1 : -1);
    if (input::touches().size() > 1) return followPinch();
    m_pinchSpan.reset();
    if (!m_grabbed) return;
    m_rig.moveOver(m_rig.cloneGPos() + *m_grabbed - m_rig.groundAt(input::pointer()));
    m_grabbed = m_rig.groundAt(input::pointer());  // at the map's edge the ground slips
}

// Only a frame in which both fingers moved zooms: a finger held still while the other slides does not pinch.
void MapView3D::followPinch() {
    m_grabbed.reset();
    const std::span<const input::Touch> touches = input::touches();
    const float span = glm::distance(touches[0].position, touches[1].position);
    const float closing = m_pinchSpan.value_or(span) - span;
    m_pinchSpan = span;
    const bool bothMoved =
        touches[0].phase == input::TouchPhase::Moved && touches[1].phase == input::TouchPhase::Moved;
    if (bothMoved && std::abs(closing) > kPinchPixels) stepZoom(closing > 0.f ? 1 : -1);
}

void MapView3D::stepZoom(int steps) {
    ZoomAdd(static_cast<float>(steps) / kZoomSteps);
    m_grabbed.reset();
}
