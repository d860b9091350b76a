// The reward points that appear on the map near the player's armies. They are not saved with the game.
#pragma once

#include "state/records/fwd.h"

namespace MysteryManager {

/// Forgets the points of the previous map.
void initOnce();
/// Keeps one point in each area where he has an army.
void updateMysteryInMap();
/// Lights the points that can be collected now, and dims the others.
void updateMysteryEnableDisable();

/// Whether it belongs to the legion that the player commands himself.
bool isArmyCanTouch(const DataArmy& army);
/// When the army stands on a lit point, offers a reward for watching an advert. Waits.
void checkAndPlay(DataArmy& army);

}  // namespace MysteryManager
