// The ground that hurts whoever stands on it. Both wait, and may destroy armies.
#pragma once

namespace TurnLoop {

/// Every fire burns down by a turn, and harms what stands in it if it is still alight.
void updateFire();
/// Plank roads and poison springs.
void updateTerrainDamage();

}  // namespace TurnLoop
