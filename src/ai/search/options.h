// Everything that an army could do about what stands on one tile. Only reads, and is safe on any thread.
#pragma once

#include <vector>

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

/// One thing to try on a tile: a command and the places it could be given from, or a check that ends the
/// list once there are enough candidates.
struct Approach {
    bool check = false;
    CONST::L2CMD command{};
    CONST::ZHANFAID tactic{};
    std::vector<GridXY> places{};
};

/// What there is to try on a tile, in order, before any route is asked.
using TargetPlan = std::vector<Approach>;

/// The candidates for one tile, from the plan made for it if there is one.
Candidates testTargetByMultiThread(const SelectTargetParam& param, GridXY targetxy,
                                   const TargetPlan* plan = nullptr);

/// Every approach, also those that enough candidates would skip. It asks for no route, and can be made ahead.
TargetPlan planTarget(const SelectTargetParam& param, GridXY targetxy);

/// Whether the army may stand there to give a command: in the open, and not in a new fire.
bool stayableForAttack(GridXY xy, const DataArmy& army);

}  // namespace AIHelper
