// Turns the pointer into clicks, double clicks, drags and hovers on things in the scene.
// Whatever part of the interface lies under the pointer shields them.
#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/scene/collider.h"
#include "engine/scene/node.h"

enum class DRAG_STATE { START, DRAG, END };

/// Goes on a node with a collider. Points are in the world.
class TouchHooker : public engine::Component {
public:
    engine::Signal<engine::Vec3> OnCliced;
    engine::Signal<engine::Vec3> OnDoubleCliced;
    engine::Signal<DRAG_STATE> OnDrag;
    engine::Signal<engine::Vec3> OnHover;
};

/// Looks for targets at and below its own node, through the map's camera.
class TouchDispitch : public engine::Component {
public:
    /// A press that strays less far, in pixels, is still a tap.
    static constexpr float kDragThreshold = 10.f;
    static constexpr float kDoubleClickSeconds = 0.3f;

    static inline TouchDispitch* Current = nullptr;

    /// The pixel at which the press in progress met the map.
    engine::Vec2 pressPosition() const { return m_press_pos; }

    void update(float seconds) override;

private:
    void onCreate() override { Current = this; }
    void onDestroy() override;

    void press(engine::Vec2 pointer);
    void drag(engine::Vec2 pointer);
    void release(engine::Vec2 pointer);
    void click(TouchHooker& target, engine::Vec2 pointer);
    void hover(engine::Vec2 pointer);
    void endDrag();

    std::optional<engine::RayHit> cast(engine::Vec2 pointer, engine::LayerMask layers) const;
    TouchHooker* target() const { return m_select_obj ? m_select_obj->get<TouchHooker>() : nullptr; }

    engine::NodePtr m_select_obj;
    bool m_btn_down = false;
    bool m_dragging = false;
    bool m_dragged = false;  // at some time during the press in progress
    engine::Vec2 m_press_pos{0.f};
    engine::Vec2 m_last_pos{0.f};
    std::optional<double> m_last_click_time;
};
