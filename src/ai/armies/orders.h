// Giving the command that the search for a target has chosen.
#pragma once

#include "ai/search/candidate.h"

namespace AIHelper {

/// The army stands in its place. Nothing happens if the command proves impossible from there. Waits.
void giveCommand(DataArmy& army, const ANALYSISOBJ& chosen);

}  // namespace AIHelper
