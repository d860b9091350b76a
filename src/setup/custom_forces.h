// The forces that the player puts together from his custom heroes, for the game he is about to start.
#pragma once

#include <vector>

#include "state/records/custom.h"
#include "state/store/lookups.h"

namespace Datacenter {

/// A draft with a free id and a random colour, not yet among the custom forces.
DataCustomGroup newCustomGroup();
inline DataCustomGroup CloneCustomGroup(const DataCustomGroup& group) { return group; }

/// Throws std::invalid_argument when the id is taken.
void addCustomGroup(DataCustomGroup group);
void delCustomGroup(int groupid);
void clearCustomGroup();
/// Copies: the editor changes a force by deleting and adding it.
std::vector<DataCustomGroup> getCustomGroups(const Filter<const DataCustomGroup>& filter = {});

/// Gives each custom force its city, its heroes and its relations in a game that is not linked yet.
void AppendCustomGroup(DataSave& game);

}  // namespace Datacenter
