// Rebuilds the references of single records from their saved ids. An id that names nothing links to nothing.
// A record is linked once: the lists it joins are appended to.
#pragma once

#include "state/records/diplomacy.h"
#include "state/records/fwd.h"

namespace Datacenter {

/// Also for a facility built during play. It marks no tiles.
void linkSheshi(DataSheshi& sheshi);
/// Also for a hero added during play. It enters him in no building's list. Those already in the game who name
/// him as father, mother, spouse, eldest brother or patron become his kin then, as they would if the game
/// were loaded with him in it.
void linkHero(DataHero& hero);
/// The hero of `id`, whom `hero` names as kin: none for 0, and none for now for an id that no hero has yet.
DataHero* kinOf(DataHero& hero, int id);
/// `hero` no longer waits for the hero of `id`, unless he still names him as kin.
void stopAwaiting(DataHero& hero, int id);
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
