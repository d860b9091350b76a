// What a mouse or a finger does to a widget.
#pragma once

#include "engine/core/math.h"

namespace engine {

/// A gesture goes to the topmost widget under the pointer, or to its nearest ancestor that listens for it.
/// Enter and Exit go to all of them. A press that turns into a drag is no click.
enum class Gesture { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Wheel };

struct GestureEvent {
    Gesture kind = Gesture::Click;
    Vec2 screen{};    ///< In pixels, from the bottom left.
    Vec2 position{};  ///< The same point in canvas units.
    Vec2 local{};     ///< The same point from the bottom left of the widget that is told.
    Vec2 delta{};     ///< Drag: the move since the last step, in the widget's units.
    float wheel = 0;  ///< Wheel: notches, positive away from the player.
};

}  // namespace engine
