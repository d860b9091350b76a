// When the lord's legion will next have an officer free for an order, so that a lesson whose task must
// wait can name the turn in which it can be given.
#pragma once

#include <optional>
#include <string>

namespace TurtalHelper {

/// The turns from this one until an officer of the lord's legion is free: 0 when one is free now, none
/// when the game cannot tell (an officer away with an army, on a journey or a mission).
std::optional<int> turnsUntilFreeHero();

/// The date of the turn so many turns after this one, as the top bar will show it.
std::string dateInTurns(int turns);

}  // namespace TurtalHelper
