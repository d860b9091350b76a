// An officer hears of a hidden talent, and offers to win him over.
#pragma once

#include "state/records/fwd.h"

namespace TurnLoop {

/// If the player agrees, a duel or a debate decides whether the hero serves him or goes free. Waits.
void checkAutoFindHero(const DataGroup& group);

}  // namespace TurnLoop
