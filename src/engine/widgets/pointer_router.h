// Turns presses, moves and the wheel into the gestures of a canvas's widgets.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/input/event.h"
#include "engine/widgets/gesture.h"
#include "engine/widgets/handle.h"

namespace engine {

class Canvas;
class Widget;

/// One finger at a time works the interface; a second is only kept from the map.
class PointerRouter {
public:
    explicit PointerRouter(Canvas& canvas) : m_canvas(canvas) {}

    /// True when the event was over a widget, or belongs to a press that began over one.
    bool route(const PointerEvent& event);
    bool route(const WheelEvent& event);

    /// Widgets also come and go under a mouse that lies still.
    void refreshHover();

private:
    struct Press {
        int finger;
        Vec2 start;
        Vec2 last;
        Handle<Widget> pressed;
        Handle<Widget> clickable;
        Handle<Widget> draggable;
        bool dragging = false;
    };

    static Handle<Widget> listenerFor(Widget* hit, std::initializer_list<Gesture> gestures);
    void send(const Handle<Widget>& target, Gesture kind, Vec2 pixel, Vec2 moved = {}, float wheel = 0);
    void press(const PointerEvent& event, Widget* hit);
    void move(Vec2 pixel);
    void release(Vec2 pixel, Widget* hit);

    Canvas& m_canvas;
    std::optional<Press> m_press;
    std::optional<Vec2> m_mouse;
    std::vector<Handle<Widget>> m_hovered;
};

}  // namespace engine
