// Rebuilds the references of single records from their saved ids. An id that names nothing links to nothing.
// A record is linked once: the lists it joins are appended to.
#pragma once

#include "state/records/diplomacy.h"
#include "state/records/fwd.h"

namespace Datacenter {

/// Also for a facility built during play. It marks no tiles.
void linkSheshi(DataSheshi& sheshi);
/// Also for a hero added during play. It enters him in no building's list.
void linkHero(DataHero& hero);
/// Enters a linked hero in the list of his home that fits his state.
void enrolAtHome(DataHero& hero);

void linkBuilding(DataBuilding& building);
void linkGroup(DataGroup& group);
void linkItem(DataItem& item);
void linkArmy(DataArmy& army);
void linkTask(DataTask& task);
void linkRelation(RelationKey key, DataRelation& relation);
void linkAllyGroup(DataAllyGroup& coalition);

}  // namespace Datacenter
