// The computer's monthly handicap.
#pragma once

namespace TurnLoop {

/// Gives each computer force gold, food and soldiers in the cities that most lack soldiers.
void updateAIResourceHackPerMonth();

}  // namespace TurnLoop
