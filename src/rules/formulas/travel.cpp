/*
 * Counts travel turns between two buildings, from the cheapest case to the path search, which runs
 * only between different areas.
 */
#include "rules/formulas/travel.h"

#include "base/dbg.h"
#include "base/lists.h"
#include "state/map/paths.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"

namespace DataHelper {
namespace {

constexpr int kXunsWithoutRoad = 36;

// A building that is no city belongs to the city of the tile it stands on, so a gate and its city
// share an area.
int areaOf(const DataBuilding& building) {
    return building.asCity() ? building.id : building.sheshi->tile()->cityid;
}

}  // namespace

int calcMoveXuns(const DataBuilding& source, const DataBuilding& dest) {
    if (source.sheshi == dest.sheshi) return 0;
    if (areaOf(source) == areaOf(dest)) return 1;

    const std::optional<std::vector<int>> cities = MapData::calcL1Path(areaOf(source), areaOf(dest));
    // No path is logged and answered with a fixed long journey, not an error.
    if (!cities) {
        Log::warning("could not cal path from {0} to {1}", source.DebugName(), dest.DebugName());
        return kXunsWithoutRoad;
    }
    Dbg::PathCalclog("calc xun from {0}->{1},pathcount={2}", source.DebugName(), dest.DebugName(),
                     cities->size());
    return countOf(*cities);
}

}  // namespace DataHelper
