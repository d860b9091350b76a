// The points that legions and forces gain every turn.
#pragma once

namespace TurnLoop {

/// Command points.
void updateGroupMp();
/// Technique points, from the best item that an officer holds.
void updateGroupSP();

}  // namespace TurnLoop
