// The end of the game, by the built-in rule or by the scenario's own.
#pragma once

#include "state/records/fwd.h"

namespace LogicHelper {

/// Once set, no further force acts. The big map clears it when it opens.
inline bool GameEnd = false;
/// The computer plays by itself: having no player is no defeat, and the last force left ends the game.
inline bool Unattended = false;

/// True after an ending that the script decided. A built-in ending leaves the scene and never returns.
/// Callers store the result in `GameEnd`.
bool checkGameOverOrWin();

/// Show the ending, ask for the next scene, and wait until their task is cancelled with this one.
/// They return only when another ending is running already, and then do nothing.
void onStoryWin(const DataGroup& group);
void onStoryLose();

}  // namespace LogicHelper
