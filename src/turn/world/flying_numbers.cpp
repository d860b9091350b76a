/*
 * Hands numbers to the effects port, either queued for one common wait or played singly.
 */
#include "turn/world/flying_numbers.h"

#include "base/tasks.h"
#include "ports/effects.h"

namespace TurnLoop {

void queueNumber(GridXY xy, int amount, CONST::FLYNUMBERTYPE type) {
    ports::effects().queueFlyNumber(xy, amount, type);
}

// Polls until no number is playing, whoever queued it.
void waitForNumbers() {
    tasks::until([] { return !ports::effects().isPlayingFlyNumber(); });
}

void playNumber(GridXY xy, int amount, CONST::FLYNUMBERTYPE type) {
    ports::effects().playFlyNumber(xy, amount, type, true);
}

}  // namespace TurnLoop
