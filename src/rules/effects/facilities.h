// Raising and razing facilities. For finishing one and for fire, see rules/field/.
#pragma once

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

namespace LogicHelper {

/// It stands on the map at once, unfinished.
DataSheshi& addSheshi(int groupid, GridXY xy, int type);
/// Replaces it with a finished facility of another type.
DataSheshi& updateSheshi(DataSheshi& old, int newtype);
/// Also ends its task, and the orders of armies that were aimed at it.
void removeSheshi(DataSheshi& sheshi);

/// Blows up those of them that are military or domestic facilities. Does not wait for the explosions.
void demolishWorks(const std::vector<DataSheshi*>& facilities);

/// Removes the bandits' camps and armies in the area, and waits while the camera visits each.
void RemoveRobberAtCity(const DataCity& city, const DataGroup& bandits);

}  // namespace LogicHelper
