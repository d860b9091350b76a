/*
 * Turns raw pointer and wheel events into gestures for the widgets under them. `route` refreshes
 * the hovered chain, then lets a single finger or button own the press until it is released. The
 * press remembers its listeners as handles, so `send` can skip a widget that has gone in the
 * meantime.
 */
#include "engine/widgets/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/canvas.h"
#include "engine/widgets/input_field.h"

namespace engine {
namespace {

/// In canvas units. A finger that wanders less than this is still tapping.
constexpr float kDragThreshold = 10;

bool holds(const std::vector<Handle<Widget>>& handles, const Widget* widget) {
    return std::ranges::find(handles, widget, &Handle<Widget>::get) != handles.end();
}

}  // namespace

// Climbs from the hit widget through its parents to the first that accepts one of the gestures;
// the handle is empty if none does.
Handle<Widget> PointerRouter::listenerFor(Widget* hit, std::initializer_list<Gesture> gestures) {
    for (Widget* widget = hit; widget; widget = widget->parent()) {
        if (std::ranges::any_of(gestures, [widget](Gesture kind) { return widget->accepts(kind); }))
            return *widget;
    }
    return {};
}

void PointerRouter::send(const Handle<Widget>& target, Gesture kind, Vec2 pixel, Vec2 moved, float wheel) {
    if (target) target->deliver({kind, pixel, pixel / m_canvas.scaleFactor(), {}, moved, wheel});
}

bool PointerRouter::route(const PointerEvent& event) {
    // A touch leaves no pointer resting on the screen, so it ends all hovering.
    m_mouse = event.touch ? std::nullopt : std::optional(event.position);
    refreshHover();

    Widget* hit = m_canvas.hitTest(event.position);
    // Taken before the press changes, so the release that ends a press still counts as handled,
    // even outside every widget. Other fingers cannot start a press meanwhile.
    const bool owned = m_press && m_press->finger == event.finger;
    if (event.button == PointerButton::Primary) {
        if (event.phase == PointerPhase::Down && (owned || !m_press)) press(event, hit);
        else if (event.phase == PointerPhase::Move && owned) move(event.position);
        else if (event.phase == PointerPhase::Up && owned) release(event.position, hit);
    }
    return hit || owned;
}

bool PointerRouter::route(const WheelEvent& event) {
    Widget* hit = m_canvas.hitTest(event.position);
    send(listenerFor(hit, {Gesture::Wheel}), Gesture::Wheel, event.position, {}, event.notches);
    return hit != nullptr;
}

void PointerRouter::press(const PointerEvent& event, Widget* hit) {
    if (m_press)
        release(m_press->last, nullptr);  // its release was lost, as when input is blocked for a while
    if (hit != m_canvas.focus()) m_canvas.setFocus(nullptr);
    if (!hit || !hit->isShown()) return;

    // The three listeners may differ: on a button inside a scrolling list, the button can take the
    // press and click while the list takes the drag.
    m_press = Press{event.finger,
                    event.position,
                    event.position,
                    listenerFor(hit, {Gesture::Down, Gesture::Up, Gesture::Click}),
                    listenerFor(hit, {Gesture::Click}),
                    listenerFor(hit, {Gesture::BeginDrag, Gesture::Drag, Gesture::EndDrag})};
    // A disabled widget is still sent Down but is not marked as pressed.
    if (m_press->pressed) m_press->pressed->m_pressed = m_press->pressed->enabled();
    send(m_press->pressed, Gesture::Down, event.position);
}

void PointerRouter::move(Vec2 pixel) {
    if (!m_press->draggable) return;
    if (!m_press->dragging) {
        // A control that is only ever dragged, such as a slider, follows at once.
        const bool eager = m_press->draggable.get() == m_press->pressed.get() && !m_press->clickable;
        // At a scale factor of 2 the finger has to travel more than 20 pixels.
        const float threshold = eager ? 0 : kDragThreshold * m_canvas.scaleFactor();
        if (glm::distance(pixel, m_press->start) <= threshold) return;
        m_press->dragging = true;
        // Another widget has taken over the gesture, so the pressed one lets go visibly; its Up
        // still comes at release.
        if (m_press->pressed && m_press->pressed.get() != m_press->draggable.get())
            m_press->pressed->m_pressed = false;
        send(m_press->draggable, Gesture::BeginDrag, m_press->start);
    }
    // `last` stays at the start until dragging begins, so the first Drag carries the whole
    // distance and nothing is lost to the threshold.
    send(m_press->draggable, Gesture::Drag, pixel, pixel - std::exchange(m_press->last, pixel));
}

// Needs a press. It is cleared before anything is sent, so a handler finds the router free. A
// click needs the same click listener under the pointer as at the press and no drag; with a null
// `hit` no Click reaches a widget.
void PointerRouter::release(Vec2 pixel, Widget* hit) {
    const Press ended = *std::exchange(m_press, std::nullopt);
    const bool clicked = !ended.dragging && listenerFor(hit, {Gesture::Click}).get() == ended.clickable.get();
    if (ended.pressed) ended.pressed->m_pressed = false;
    send(ended.pressed, Gesture::Up, pixel);
    if (clicked) send(ended.clickable, Gesture::Click, pixel);
    if (ended.dragging) send(ended.draggable, Gesture::EndDrag, pixel);
}

// The hit widget and all its parents count as hovered. Moving between two buttons of one panel
// sends Exit to the first and Enter to the second, while the panel, in both lists, gets neither.
void PointerRouter::refreshHover() {
    std::vector<Handle<Widget>> now;
    for (Widget* widget = m_mouse ? m_canvas.hitTest(*m_mouse) : nullptr; widget; widget = widget->parent()) {
        now.emplace_back(*widget);
    }
    const std::vector<Handle<Widget>> before = std::exchange(m_hovered, now);
    const Vec2 pixel = m_mouse.value_or(Vec2{0});
    for (const Handle<Widget>& widget : before) {
        // Checked at each turn, as an earlier gesture may have removed the widget.
        if (!widget || holds(now, widget.get())) continue;
        widget->m_hovered = false;
        send(widget, Gesture::Exit, pixel);
    }
    for (const Handle<Widget>& widget : now) {
        if (!widget || holds(before, widget.get())) continue;
        widget->m_hovered = true;
        send(widget, Gesture::Enter, pixel);
    }
}

}  // namespace engine
