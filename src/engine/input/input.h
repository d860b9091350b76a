// The state of mouse, touches and keys for this frame, and the queue through which all input arrives.
#pragma once

#include <span>

#include "engine/input/event.h"

namespace engine::input {

enum class TouchPhase { Began, Moved, Resting, Ended };

struct Touch {
    int finger;
    Vec2 position;
    TouchPhase phase;
};

inline constexpr int kMaxTouches = 2;

/// The mouse, or the first touch. It is followed over overlays too: see `isOverOverlay`.
Vec2 pointer();
/// The primary button or the first touch: down now, went down this frame, came up this frame.
bool held();
bool pressed();
bool released();
/// The secondary button came up this frame, and no overlay took it.
bool secondaryReleased();
/// The mouse's back button came up this frame. Like a key, it is seen wherever the pointer is.
bool backReleased();
/// The notches of this frame that no overlay took; positive away from the player.
float wheel();
/// The fingers on the screen, with those lifted this frame.
std::span<const Touch> touches();

/// A key press that an overlay takes is not seen here.
bool keyPressed(Key key);
bool keyReleased(Key key);

/// Queues an event. The window does so for the player, and a test or a driver in just the same way.
void inject(InputEvent event);
/// Queues a move, a press and a release, which take two frames.
void injectClick(Vec2 position);
bool hasPending();

/// For the main loop: offers queued events to the overlays and updates the state above. A press or a release
/// ends a frame's share, so that not even the shortest tap is missed. While `blocked`, only what lets go of
/// something gets through.
void beginFrame(bool blocked);
/// Forgets the queue and the state.
void reset();

}  // namespace engine::input
