// Starting a game: from a scenario, or dealt out at random.
// These throw std::runtime_error when it cannot be done, and the running game then stays as it was.
#pragma once

#include <memory>

#include "state/records/fwd.h"

namespace Datacenter {

/// Makes a game of the scenario the running game, with the player's custom forces if asked.
void loadStory(int id, bool withCustomGroup);

/// Deals a scenario's cities and heroes out to new forces, one of them the player's, and makes that the
/// running game. The numbers asked for are lowered to what the scenario can give.
void randomStory(const RandomModeParam& param);

/// An unlinked game on the scenario's first day. It shares nothing with the stored scenario.
std::shared_ptr<DataSave> gameFromStory(int sid);

}  // namespace Datacenter
