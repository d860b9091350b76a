// Everything that an army could do about what stands on one tile. Only reads, and is safe on any thread.
#pragma once

#include <functional>

#include "ai/search/area_filter.h"
#include "ai/search/candidate.h"
#include "state/records/const/forces.h"

namespace AIHelper {

/// What the tiles of one search have in common.
struct SelectTargetParam {
    DataArmy& darmy;
    AI_BUILDING_STATE scene_idx;  // of the army's home
    int samp_num;                 // so many candidates are enough; with 1, no stratagem but dousing is tried
    const AreaFilter& filter;
    PathCache& paths;
    bool scoreLater = false;  // leave the scoring to the caller, but for candidates that `isScoredWhenFound`
};

/// Whether a candidate is scored as it is found, even when its search leaves the scoring for later.
bool isScoredWhenFound(const ANALYSISOBJ& candidate);

/// Stops early, with what it has found, once `isWanted` no longer holds.
Candidates testTargetByMultiThread(
    const SelectTargetParam& param, GridXY targetxy,
    const std::function<bool()>& isWanted = [] { return true; });

/// Whether the army may stand there to give a command: in the open, and not in a new fire.
bool stayableForAttack(GridXY xy, const DataArmy& army);

}  // namespace AIHelper
