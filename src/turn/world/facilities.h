// What facilities do by themselves every turn.
#pragma once

namespace TurnLoop {

/// Walls, towers and catapults shoot, and music stages play. Waits.
void updateSheshiEffect();
/// Governors repair their walls and their cities' domestic facilities.
void sheshiHpRecovery();

}  // namespace TurnLoop
