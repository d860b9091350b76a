// Waiting for work that a deadline or the player may give up on, such as a request to a slow server.
#pragma once

#include <functional>

namespace tasks {

/// Runs `work` as a task of its own, up to its first wait, and then waits until it ends or `giveUp` holds
/// (asked once a frame), when the work is cancelled. True when the work ended by itself. Cancelling the
/// caller cancels the work first.
bool unlessGivenUp(std::function<void()> work, const std::function<bool()>& giveUp);

}  // namespace tasks
