// What the player does with mouse, fingers and keyboard. Positions are screen pixels from the bottom left.
#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };
enum class PointerButton { Primary, Secondary, Back };  // the back button beside the thumb

struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    Vec2 position{};
    int finger = 0;  ///< 0 for the mouse and the first touch, 1 for the second touch
    bool touch = false;
    PointerButton button = PointerButton::Primary;
};

struct WheelEvent {
    Vec2 position{};
    float notches = 0.f;  ///< positive when rolled away from the player
};

enum class Key {
    Other,
    Backspace,
    Delete,
    Enter,
    Escape,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    F4,
    A,
    C,
    V,
    X
};

/// A held key repeats its `down` event.
struct KeyEvent {
    Key key = Key::Other;
    bool down = true;
    bool control = false;
    bool shift = false;
};

/// UTF-8 text that was typed, or committed by an input method.
struct TextEvent {
    std::string text;
};

/// The unfinished text of an input method; empty when composing ends.
struct CompositionEvent {
    std::string text;
    int cursor = 0;  ///< in code points
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent>;

}  // namespace engine
