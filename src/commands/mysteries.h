// The reward points that appear on the map near the player's armies.
#pragma once

namespace MysteryManager {

/// Keeps one point in each area where he has an army.
void updateMysteryInMap();
/// Lights the points that can be collected now, and dims the others.
void updateMysteryEnableDisable();

}  // namespace MysteryManager
