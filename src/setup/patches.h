// The two patches that are laid over a game's own copy of its scenario.
#pragma once

#include "state/records/fwd.h"

namespace Datacenter {

/// A built-in scenario other than the tutorial takes its resources from the server's patch, if there is one.
void ApplyStoryPatch(DataSave& game);

/// Makes known to the scenario the forces and heroes that the game has added.
void ApplySavePatch(DataSave& game);

}  // namespace Datacenter
