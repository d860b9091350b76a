// What the player sees while the others play.
#pragma once

#include "state/records/fwd.h"

namespace TurnLoop {

/// A toast that names the force, until it is closed or replaced.
void showCurGroupTurn(const DataGroup& group);

/// Starts the progress bar's stretch for the computer, with a step for each legion in the game.
void startLegionProgress();
/// The AI has played one more legion.
void advanceLegionProgress();

}  // namespace TurnLoop
