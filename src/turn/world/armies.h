// The armies at the start of a turn. Both wait.
#pragma once

namespace TurnLoop {

/// Makes them ready to act, or lets them recover from disorder; those in good order may gain morale.
void updateArmy();
/// Offers each army to the scenario's events that wait for a hero on a tile or in an area.
void TriggerEventEnterXX();

}  // namespace TurnLoop
