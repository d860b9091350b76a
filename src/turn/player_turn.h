// The beginning and the end of a player's turn.
#pragma once

#include "state/records/fwd.h"

namespace TurnLoop {

/// Waits for his officers' reports and greetings. `init`: the game has just been opened.
void beginPlayerTurn(DataGroup& group, bool init);
/// Then his music and the map's labels, and the script hears that his turn has come.
void setUpPlayerTurn(DataGroup& group, bool init);
/// Waits for his answer. False also when it is not his turn.
bool confirmEndOfTurn();
/// Saves if it is time, takes his force off the queue, and lets its delegated armies and other legions act.
void endPlayerTurn();

/// Whether few enough of the legion's areas hold enemy armies for the calm music.
bool safeSituation(const DataSubGroup& legion);

}  // namespace TurnLoop
