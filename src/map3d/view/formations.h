// Where an army's figures stand in each formation.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "state/records/const/armies.h"

/// In the army view's space, whose front is +x; the nearest to the centre first.
std::vector<engine::Vec3> getArmyFormat(CONST::ARMYFORMAT format);
