// The guard around every step of the turn loop, so that one failure never freezes a game.
#pragma once

#include <functional>

namespace TurnLoop {

/// Runs `work` unless the game has ended. What it throws is logged, and shown in a message that waits.
void step(const std::function<void()>& work);

/// A step that calls a hook of the scenario's script, which may wait as long as it likes: meanwhile the
/// player may save, load or leave through the System menu.
void scriptStep(const std::function<void()>& hook);

}  // namespace TurnLoop
