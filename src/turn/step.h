// The guard around every step of the turn loop, so that one failure never freezes a game.
#pragma once

#include <functional>

namespace TurnLoop {

/// Runs `work` unless the game has ended. What it throws is logged, and shown in a message that waits.
void step(const std::function<void()>& work);

}  // namespace TurnLoop
