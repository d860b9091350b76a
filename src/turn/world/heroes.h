// Heroes through the turn and the year: health, readiness, loyalty, rank and wandering.
#pragma once

#include <vector>

#include "state/records/fwd.h"

namespace TurnLoop {

/// They heal and are made ready for orders. In a new year those whose time has come enter the game. Waits.
void updateHero(bool newyear);

/// Promotes the rulers who have earned it and returns their forces. The computer deals out its offices.
/// Waits.
std::vector<DataGroup*> updateJuewei();
/// The season's wear on the loyalty of serving officers. Those of the promoted forces gain instead.
void updateHeroZhong(const std::vector<DataGroup*>& promoted);
/// The month's wear on that of captives.
void updateFuluZhong();

/// A month passes for those who will not hear of another master.
void updateDengyongDeny();
void updateZaiyeHeroMovePerMonth();

}  // namespace TurnLoop
