// Puts a new or loaded game on the map.
#pragma once

namespace LogicHelper {

/// Lowers the fog, shows every facility, relights the saved fires and stands every army on its tile.
/// Called once when the big map opens, after `MapData::updateAfterStoryLoaded`, with or without a window.
void retrieveAll();

}  // namespace LogicHelper
