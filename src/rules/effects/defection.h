// Cities, legions and whole forces going over to another force, or founding one.
// Their armies disband, and their officers stay behind as free heroes, unless it is a legion that founds a
// force. Each operation ends with the check for the end of the game, and so may never return. One that makes
// no sense changes nothing.
#pragma once

#include "state/records/fwd.h"

namespace LogicHelper {

/// A city breaks away as `newgroup`, which must not be active yet. The ruler's own city never does.
/// Without a serving `newmaster` the new force chooses one.
void doCityNewGroup(DataCity& city, DataGroup& newgroup, DataHero* newmaster);
/// The same for a legion other than legion 1.
void doSubgroupNewGroup(DataSubGroup& subgroup, DataGroup& newgroup, DataHero* newmaster);

/// A city, a legion other than legion 1 or a whole force surrenders to another active force. A legion may
/// also pass into another legion of its own force.
void doCityTouxiang(DataCity& city, DataGroup& newgroup, DataSubGroup& newsubgroup);
void doSubGroupTouxiang(DataGroup& group, DataSubGroup& subgroup, DataGroup& newgroup,
                        DataSubGroup& newsubgroup);
/// An unknown legion number means legion 1.
void doGroupTouxiang(DataGroup& group, DataGroup& newgroup, int newsbid);

}  // namespace LogicHelper
