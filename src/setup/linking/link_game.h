// Turns a game that is only saved values into the running game.
#pragma once

#include <memory>

#include "state/records/fwd.h"

namespace Datacenter {

/// Gives the game its rules and its map, checks it, repairs what older versions left broken, rebuilds every
/// reference, and makes it `curGame`. Its `story` must be its own copy, and it must not have been linked.
/// Throws std::runtime_error for a game that cannot be played; the running game then goes on untouched.
void linkGame(const std::shared_ptr<DataSave>& game, bool isNew);

}  // namespace Datacenter
