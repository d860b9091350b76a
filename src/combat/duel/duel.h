// A duel between two heroes.
#pragma once

#include "combat/duel/pk_param.h"

namespace PKManager {

/// Waits for it: 1 when the challenger wins, 2 when the other does, 0 for a draw. The loser has no health
/// left.
int StartPK(const PkParam& duel);

}  // namespace PKManager
