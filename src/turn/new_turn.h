// The start of a turn: the calendar moves, the world follows, and the forces line up.
#pragma once

namespace TurnLoop {

/// `init`: the first turn of a new game, which keeps its date.
void nextXun(bool init);

}  // namespace TurnLoop
