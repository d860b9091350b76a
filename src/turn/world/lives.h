// Sons who come of age, and heroes who die of old age. Both wait.
#pragma once

namespace TurnLoop {

/// Once a year.
void updateNewHeroBorn();
/// Successors are chosen only after the month's last death. The fall of a force may end the game.
void updateHeroDeadPerMonth();

}  // namespace TurnLoop
