// The parts of the screen that the heads-up display takes from the map beneath it.
#pragma once

#include <vector>

#include "engine/core/rect.h"

/// Where the bar of switches, the corner buttons, the cards and the menus stand now, in pixels from the foot
/// of the screen. A label of the map there could not be read.
std::vector<engine::Rect> hudCover();
