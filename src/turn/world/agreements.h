// Agreements between forces run out.
#pragma once

namespace TurnLoop {

/// Cease-fires: one made for n turns ends at the update after the n-th. Waits.
void updateWaijiaoXun();
/// Coalitions. Waits.
void updateAllyGroupMonth();
/// Promises of reinforcement.
void updateYuanjunStatePerXun();

}  // namespace TurnLoop
