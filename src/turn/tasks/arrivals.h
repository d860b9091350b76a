// The end of a journey, and the way back from an errand.
#pragma once

#include "state/records/fwd.h"

namespace TaskHelper {

/// Turns the travellers back when their destination has changed hands.
void onTaskMove(DataTask& task);
/// Their arrival.
void doTaskMove(DataTask& task);

/// Starts the journey to `to`, or when the force has lost that, to its nearest building. When it has none, or
/// is gone, they become free heroes.
void goBack(DataBuilding& from, DataBuilding& to, const HeroList& heroes, int groupid);
/// The same for an envoy, unless something has become of him meanwhile. Without `from` he is near his home.
void sendHome(DataHero& envoy, DataBuilding* from, int groupid);
/// Sends home the officers whom the early end of a task has left in a strange place.
void recallStranded();

}  // namespace TaskHelper
