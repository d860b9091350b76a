// The one check of a game that came from a file, after which the rules may trust its ids, positions and
// lengths.
#pragma once

#include <stdexcept>

#include "state/records/fwd.h"

/// Says which record of a scenario or save is at fault, and how.
struct InvalidGame : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Datacenter {

/// For the running game, with its rules and map in place but not yet linked. Throws InvalidGame.
/// What the repairs can mend, and what play itself can leave behind, passes.
void validateGame(const DataSave& game);

}  // namespace Datacenter
