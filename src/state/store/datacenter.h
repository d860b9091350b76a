// The running game. Its records are found through lookups.h, its rules through rule_lookups.h.
#pragma once

#include <memory>

#include "state/records/fwd.h"

namespace Datacenter {

constexpr int kNoSaveSlot = -1;

/// Null until a game is built or loaded.
inline std::shared_ptr<DataSave> curGame;
/// The rule database in force: the running game's own, or the built-in one before there is a game.
inline std::shared_ptr<DataFix> datafix;

inline DataGroup* curGroup = nullptr;  // the force now acting
inline bool isNewGame = false;         // built from a scenario, not loaded
inline bool isRandomMode = false;
inline int curSaveId = kNoSaveSlot;  // the slot it was loaded from
inline int curSid = 0;               // the scenario picked on the selection screen

/// Makes sure that the game has a patch of its own, for the heroes and forces that it adds.
DataStory& PrepareStoryPatch(DataSave& save);

}  // namespace Datacenter
