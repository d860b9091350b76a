#include "map3d/camera/touch.h"

#include "base/platform.h"
#include "base/tasks.h"
#include "engine/app/overlay.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "map3d/camera/camera3d.h"
#include "map3d/map_style.h"

using namespace engine;

namespace {

constexpr float kRayReach = 1000.f;

LayerMask touchableLayers() { return layerMask({MapLayers::kTerrain, MapLayers::kIndicator}); }

bool reachesMap(Vec2 pointer) {
    return Rect::between(Vec2(0.f), screen::size()).contains(pointer) && !isOverOverlay(pointer);
}

}  // namespace

void TouchDispitch::onDestroy() {
    m_select_obj.reset();
    if (Current == this) Current = nullptr;
}

void TouchDispitch::update(float /*seconds*/) {
    const Vec2 pointer = input::pointer();
    const Vec2 size = screen::size();
    if (pointer.x < 0.f || pointer.y < 0.f || pointer.x > size.x || pointer.y > size.y) return;
    // On the far edges the pointer is on the screen but not in it: a release there waits for it to come back.
    const bool inside = pointer.x < size.x && pointer.y < size.y;
    if (input::held()) {
        if (!inside) return;
        m_btn_down ? drag(pointer) : press(pointer);
        m_last_pos = pointer;
    } else if (m_btn_down) {
        if (inside) release(pointer);
    } else if (!Platform::isMobile()) {
        hover(pointer);
    }
}

std::optional<RayHit> TouchDispitch::cast(Vec2 pointer, LayerMask layers) const {
    const Camera3D* rig = Camera3D::Instance;
    if (!rig || !rig->cam().running() || !reachesMap(pointer)) return std::nullopt;
    return raycast(node(), rig->cam().rayThrough(pointer), kRayReach, layers);
}

void TouchDispitch::press(Vec2 pointer) {
    m_select_obj.reset();
    if (!reachesMap(pointer)) return;
    m_btn_down = true;
    m_dragged = false;
    m_press_pos = pointer;
    if (const auto hit = cast(pointer, touchableLayers())) m_select_obj = hit->node->shared_from_this();
}

void TouchDispitch::drag(Vec2 pointer) {
    if (!target()) return;
    // Over the interface the press drags nothing, and says so on every frame that it stays there.
    if (isOverOverlay(pointer)) {
        m_press_pos = pointer;
        m_dragging = false;
        return target()->OnDrag.emit(DRAG_STATE::END);
    }
    // A press that has dragged is no tap: back from the interface, it drags again as soon as it moves.
    const bool moved =
        m_dragged ? pointer != m_last_pos : glm::distance(pointer, m_press_pos) >= kDragThreshold;
    if (m_dragging) {
        if (pointer != m_last_pos) target()->OnDrag.emit(DRAG_STATE::DRAG);
    } else if (moved) {
        m_dragging = m_dragged = true;
        target()->OnDrag.emit(DRAG_STATE::START);
    }
}

void TouchDispitch::endDrag() {
    if (std::exchange(m_dragging, false) && target()) target()->OnDrag.emit(DRAG_STATE::END);
}

// A drag that ends over the interface still ends: the map would go on following the pointer.
void TouchDispitch::release(Vec2 pointer) {
    m_btn_down = false;
    if (m_dragging) endDrag();
    else if (target() && !isOverOverlay(pointer)) click(*target(), pointer);
    m_select_obj.reset();
}

void TouchDispitch::click(TouchHooker& target, Vec2 pointer) {
    const std::optional<double> previous = std::exchange(m_last_click_time, tasks::now());
    const auto hit = cast(pointer, layerMask({MapLayers::kTerrain}));
    if (!hit) return;
    target.OnCliced.emit(hit->point);
    const double since = previous ? tasks::now() - *previous : 0.0;
    if (since > 0.0 && since < kDoubleClickSeconds) target.OnDoubleCliced.emit(hit->point);
}

void TouchDispitch::hover(Vec2 pointer) {
    const auto hit = cast(pointer, touchableLayers());
    if (TouchHooker* hooker = hit ? hit->node->get<TouchHooker>() : nullptr) hooker->OnHover.emit(hit->point);
}
