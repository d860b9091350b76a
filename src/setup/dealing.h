// The steps that random games and custom forces share. They work on a game that is not linked yet, by ids
// alone.
#pragma once

#include "state/records/fwd.h"

namespace dealing {

/// Adds the force, with a legion 1 that is out to unify the realm and a neutral relation to every other
/// force.
DataGroup& foundForce(DataSave& game, DataGroup force);

/// Gives the city to the force's legion 1, and returns the city's facility. Throws when it has none.
DataSheshi& grantCity(DataSave& game, DataCity& city, const DataGroup& force);

/// The hero serves the force, fully loyal, at `seat`; as its master if the force names him so.
void enlist(DataHero& hero, const DataGroup& force, const DataSheshi& seat);

}  // namespace dealing
