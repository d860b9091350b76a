// What happens in the cities without an order: unrest, harvests and disasters, and men coming of age.
#pragma once

namespace TurnLoop {

/// The season's decay of public order. Waits.
void updateZhian();

/// The season's good harvests and disasters. Waits for their reports.
void updateCityStatus();
/// None of them outlasts the year.
void clearCityStatus();

/// The pools of conscripts grow, except where an enemy stands at the gates.
void updateCityBingyiPerXun();
/// Allows the commands again that a building takes only once a turn.
void resetBuildingCmdState();

}  // namespace TurnLoop
