/*
 * Writes a facility's completion or burning to its record first and tells the map view afterwards,
 * leaving removed facilities alone.
 */
#include "rules/field/facilities.h"

#include "base/lists.h"
#include "base/numeric.h"
#include "base/random.h"
#include "ports/map.h"
#include "state/map/facility_marks.h"
#include "state/records/sheshi.h"

namespace LogicHelper {

void setSheshiComp(DataSheshi& sheshi) {
    if (sheshi.comp || sheshi.removed()) return;
    sheshi.comp = true;
    MapData::postAddSheshi(sheshi);
    ports::map().sheshiCompleted(sheshi);
}

void addSheshiFire(DataSheshi& sheshi, GridXY xy, int levels) {
    // The levels in `state` run parallel to the tiles in `range1`, so one index serves both.
    const int index = indexOf(sheshi.range1, xy);
    if (index < 0 || sheshi.removed()) return;
    int& level = sheshi.state.at(index);
    const int before = level;
    // Level 2 raised by 5 stops at 3.
    level = keepWithin(level + levels, 0, kMaxBurnLevel);
    if (level != before) ports::map().sheshiBurnChanged(sheshi, xy, level);
}

void subSheshiFire(DataSheshi& sheshi, GridXY xy, int levels) { addSheshiFire(sheshi, xy, -levels); }

int RandomDir() { return 90 * Rng::rules().range(0, 4); }

}  // namespace LogicHelper
