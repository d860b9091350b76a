// A duel between two heroes, from the challenge to the return to the map.
#pragma once

#include "combat/duel/pk_param.h"

namespace PKManager {

/// Waits for the duel, which changes only the heroes' health. The result is 1 when the challenger wins, 2
/// when he loses, and 0 for a draw. During another duel or a debate it is refused, with result 0.
int StartPK(const PkParam& param);

}  // namespace PKManager
